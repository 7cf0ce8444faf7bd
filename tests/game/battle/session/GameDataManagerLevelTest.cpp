// Covers the in-run level: EXP collection and its delayed announcements, the level step with the surplus
// carried, the percentage, coins, the endless-event coin reward and the run's reward bundle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Time.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/OfferData.h"
#include "game/services/SentAnalytics.h"

namespace {

// Each test starts with a requirement of 100 EXP and the two listeners hooked to the members
// below, so a test can tell when an announcement came and how often the EXP bar was told.
class LevelTest : public runstate::RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        manager->m_MinIngameLevel = 2;
        manager->m_MaxIngameLevel = 60;
        manager->m_EXPToLevelUp = 100;
        manager->m_OnLevelUp = [this](int32_t level) { announced.push_back(level); };
        manager->m_OnUpdateEXP = [this] { ++updates; };
    }

    // In-run level rows: level -> requirement.
    static void setLevels(const std::vector<std::pair<int32_t, float>>& levels) {
        // Ids run from 1 in list order, because the size is read before the row is added.
        RecordList<DBLevelInGame> rows;
        for (const auto& [level, exp] : levels) {
            auto row = std::make_shared<DBLevelInGame>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->level = level;
            row->exp = exp;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    void wait(double seconds) {
        // Sums of 0.05 can land a hair under the target. The small margin keeps that from adding a
        // step, so wait(0.2) is four steps and wait(0.3) is six.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            engine.step(0.05);
    }

    std::vector<int32_t> announced;
    int updates = 0;
};

TEST_F(LevelTest, ALevelUpIsAnnouncedOnceAfterAQuarterSecond) {
    // 150 passes the requirement of 100, yet the EXP stays at 150: collecting marks the level-up
    // as pending, and DoLevelUp takes the 100 off later.
    manager->CollectInGameEXP(150);
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 150);
    EXPECT_TRUE(manager->isLevelingUp);
    EXPECT_EQ(updates, 1);
    wait(0.2);
    EXPECT_TRUE(announced.empty());
    // 0.2 s lies before the quarter second and 0.3 s after it, so the two waits bracket the delay.
    wait(0.1);
    // The listener gets the level being left, 1, since m_Level moves on in DoLevelUp.
    EXPECT_EQ(announced, std::vector<int32_t>{1});

    // More EXP while the level-up is pending announces nothing new.
    manager->CollectInGameEXP(10);
    // Twice the delay, so a second announcement would have had time to arrive.
    wait(0.5);
    EXPECT_EQ(announced, std::vector<int32_t>{1});
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 160);
    EXPECT_EQ(updates, 2);
}

TEST_F(LevelTest, TheSurplusCarriesOverAndTheCycleEndsOrAnnouncesAgain) {
    // The requirement for leaving a level stands in the row of the next one: the step to level 2
    // reads row 3, hence 200. The surplus is 150 - 100 = 50.
    setLevels({{2, 100}, {3, 200}, {4, 100}});
    manager->m_InGameEXP = 150;
    manager->isLevelingUp = true;
    manager->DoLevelUp();
    EXPECT_EQ(manager->m_Level, 2);
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 50);
    EXPECT_FLOAT_EQ(manager->m_EXPToLevelUp, 200);
    // 50 is short of 200, so the check ends the cycle by clearing the flag.
    manager->CheckLevelUp();
    EXPECT_FALSE(manager->isLevelingUp);

    // 250 EXP over two requirements of 100 announces a second level-up.
    setLevels({{2, 100}, {3, 100}});
    manager->m_Level = 1;
    manager->m_EXPToLevelUp = 100;
    manager->m_InGameEXP = 0;
    manager->isLevelingUp = false;
    manager->CollectInGameEXP(250);
    wait(0.3);
    // 250 - 100 leaves 150, which covers the next 100 as well. CheckLevelUp therefore keeps the
    // flag set and announces level 2 after the usual delay.
    manager->DoLevelUp();
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 150);
    manager->CheckLevelUp();
    EXPECT_TRUE(manager->isLevelingUp);
    wait(0.3);
    EXPECT_EQ(announced, (std::vector<int32_t>{1, 2}));
    // The EXP bar hears of the level step a quarter second of real time later.
    const int before = updates;
    // With game time frozen, a delay counted in scaled time would never run out. The update still
    // arrives, so the delay runs on real time.
    engine::Time::setTimeScale(0);
    manager->DoLevelUp();
    wait(0.3);
    EXPECT_EQ(updates, before + 1);
    // The scale is set through a static call, not on the fixture, so it is put back by hand.
    engine::Time::setTimeScale(1);
}

TEST_F(LevelTest, TheLevelStepIsReported) {
    manager->m_GameMode = GameMode::BossRaid;
    manager->m_CurWorld = 4;
    manager->m_RunID = "run-9";
    manager->m_CurHero = std::make_shared<HeroModel>();
    manager->m_CurHero->m_NameCode = "Knight";
    manager->m_CurHero->m_Level = 7;
    // Events sent earlier are dropped, so the last one must come from this step.
    sentanalytics::Clear();
    manager->m_InGameEXP = 100;
    manager->DoLevelUp();
    const auto sent = sentanalytics::Events();
    ASSERT_FALSE(sent.empty());
    const auto& event = sent.back();
    EXPECT_EQ(event.name, "level_up_in_game");
    // The level reported is the one reached, not the one left, and the stored game data gets the
    // same number.
    EXPECT_EQ(sentanalytics::Param(event, "level"), "2");
    EXPECT_EQ(sentanalytics::Param(event, "game_mode"), "BossRaid");
    EXPECT_EQ(sentanalytics::Param(event, "chapter_id"), "4");
    EXPECT_EQ(sentanalytics::Param(event, "run_id"), "run-9");
    EXPECT_EQ(sentanalytics::Param(event, "hero"), "Knight");
    EXPECT_EQ(sentanalytics::Param(event, "hero_level"), "7");
    EXPECT_EQ(DBHelper::GetGameData()->data->current_run_core_level, 2);
}

TEST_F(LevelTest, TheRequirementStaysThatOfTheTopLevel) {
    // The step goes to 61, past the maximum of 60, but the lookup stops at row 60. The result is
    // 900, neither the 5 of row 61 nor the 100 set up before.
    setLevels({{60, 900}, {61, 5}});
    manager->m_Level = 60;
    manager->m_InGameEXP = 1000;
    manager->DoLevelUp();
    EXPECT_EQ(manager->m_Level, 61);
    EXPECT_FLOAT_EQ(manager->m_EXPToLevelUp, 900);
}

TEST_F(LevelTest, ThePercentageTreatsARequirementOfZeroAsOne) {
    // The result is a fraction that may exceed 1: 150 / 100 gives 1.5. A requirement of zero or
    // less is replaced by 1 in the manager itself, so 30 / -5 gives 30 and the field reads 1
    // afterwards.
    struct Case {
        float exp, requirement, percent, requirementAfter;
    } cases[] = {{30, 0, 30, 1}, {30, -5, 30, 1}, {50, 100, 0.5f, 100}, {150, 100, 1.5f, 100}};
    for (const Case& c : cases) {
        manager->m_InGameEXP = c.exp;
        manager->m_EXPToLevelUp = c.requirement;
        EXPECT_FLOAT_EQ(manager->CalcEXPPercent(), c.percent) << c.exp << " / " << c.requirement;
        EXPECT_FLOAT_EQ(manager->m_EXPToLevelUp, c.requirementAfter);
    }
}

TEST_F(LevelTest, DelayedEXPWaitsWhileAPerkPopupShows) {
    manager->CollectInGameEXP(20, 1);
    wait(0.9);
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 0);
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    // The one-second delay has long run out by now; the open popup alone holds the EXP back.
    wait(2.0);
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 0);
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    wait(0.3);  // the next quarter-second step after the popup closed
    EXPECT_FLOAT_EQ(manager->m_InGameEXP, 20);
}

TEST_F(LevelTest, CoinsAddUpAndTellTheListener) {
    std::vector<float> told;
    manager->m_OnUpdateCoin = [&](float total) { told.push_back(total); };
    makeHero();
    manager->CollectCoin(5);
    manager->CollectCoin(5);
    EXPECT_FLOAT_EQ(manager->m_CoinCollected, 10);
    // The listener gets the running total, not the amount just added.
    EXPECT_EQ(told, (std::vector<float>{5, 10}));
}

TEST_F(LevelTest, TheEndlessEventRewardFollowsTheClearedWaves) {
    // The wave is the current one, which is not cleared yet: wave 1 gives nothing and wave 2 pays
    // for one cleared wave. Waves 6 and 11 both give 10 items, at difficulties 1 and 0.
    struct Case {
        int32_t wave, difficulty;
        float coins, items;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 1, 2}, {6, 1, 4, 10}, {11, 0, 6, 10}};
    for (const Case& c : cases) {
        // The reward is added to both counters, so they restart at zero to measure one call alone.
        manager->m_CoinCollected = 0;
        manager->_EventItemCollected = 0;
        manager->m_EventEndless_CurWave = c.wave;
        manager->m_EventEndlessDifficultyID = c.difficulty;
        manager->CollectEventEndlessCoin();
        EXPECT_FLOAT_EQ(manager->m_CoinCollected, c.coins) << c.wave;
        EXPECT_FLOAT_EQ(manager->_EventItemCollected, c.items) << c.wave;
    }
}

TEST_F(LevelTest, OffersAddIntoTheRunsReward) {
    manager->m_GameReward = std::make_shared<OfferData>();
    auto offer = std::make_shared<OfferData>();
    offer->gold = 30;
    manager->CollectOffer(offer);
    manager->CollectOffer(offer);
    // A null offer adds nothing, leaving 30 + 30.
    manager->CollectOffer(nullptr);
    EXPECT_EQ(manager->m_GameReward->gold, 60);
}

}  // namespace
