// Covers the mission-complete screen over the home scene's fight: the appear figure and the result
// sequence in real time at time scale 0, the skip, collecting once, the double-gold ad (granted once, only
// when the reward holds gold), the boss-raid lines, and a headless screenshot of the end state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/UIMissionComplete.h"
#include "game/core/Constants.h"
#include "game/home/SceneHome.h"
#include "game/resources/LocalizationTable.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/ItemReward.h"
#include "platform/ads/AdMediation.h"

namespace {

// Runs the screen over a loaded home scene. The helpers read widgets directly, so a test can check
// the state between two runs of the clock without drawing a frame.
class UIMissionCompleteTest : public homebattletest::HomeBattleTest {
protected:
    void SetUp() override {
        HomeBattleTest::SetUp();
        LocalizationTable::getInstance().Reset();  // read again from this test's package folder
        // A fatal failure here leaves SetUp at once and gtest skips the test body, so no test runs
        // with runState still null.
        ASSERT_NE(loadHome(), nullptr);
        runState = GameDataManager::getInstance();
        runState->m_GameMode = GameMode::StoryMode;
        adtest::startAds();
        // Cleared last, so events sent while the home scene loads are not counted by the tests.
        sentanalytics::Clear();
    }
    // These settings are global and outlive the fixture. A test that fails while the fight is
    // paused would otherwise hand time scale 0 to the next one.
    void TearDown() override {
        Constants::TEST_MODE = false;
        engine::Time::setTimeScale(1.0f);
        LocalizationTable::getInstance().Reset();
        HomeBattleTest::TearDown();
    }

    static std::shared_ptr<OfferData> offer(double gold, int32_t ruby) {
        auto reward = std::make_shared<OfferData>();
        reward->gold = gold;
        reward->ruby = ruby;
        return reward;
    }
    // Shows a story result with fixed figures: 75 s, which a loss prints as 01:15, 12 kills and,
    // unless told otherwise, 340 gold collected. That gold is separate from the gold inside the
    // reward. The null check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value; callers may get null.
    UIMissionComplete* show(bool isWin, std::shared_ptr<OfferData> reward, int32_t goldCount = 340) {
        UIMissionComplete* screen = UIMissionComplete::getInstance();
        EXPECT_NE(screen, nullptr);
        if (screen != nullptr)
            screen->Show(isWin, 75.0f, 12, goldCount, 1, nullptr, nullptr, std::move(reward));
        return screen;
    }
    // The three overloads look at the object's own active flag, not its parents', so a widget
    // counts as shown even inside a hidden panel. A null object or an empty handle counts as
    // hidden.
    static bool shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
    static bool shown(const engine::Handle<engine::ui::Text>& text) {
        return text && text->gameObject().activeSelf();
    }
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    static float scaleOf(const engine::GameObject* object) { return object->transform().localScale().x; }
    // Counts the entries built in the list: an offer with both gold and ruby gives two. More than
    // that would mean the list was filled twice.
    static size_t rewardItems(const UIMissionComplete& screen) {
        return screen.listRewardHolder->transform().children().size();
    }
    static double gold() { return DBHelper::GetGameData()->gold; }

    static std::vector<std::string> shownAds() { return adtest::shownPlacements(adtest::AdFormat::Rewarded); }

    GameDataManager* runState = nullptr;
};

// Walks one win and one loss through the sequence with the fight paused. The run lengths are
// chosen to stop just before and just after each change, so altering the sequence's timing means
// altering them too.
TEST_F(UIMissionCompleteTest, TheAppearAndResultSequenceKeepTheirRealTimeAtTimeScaleZero) {
    struct Case {
        const char* name;
        bool isWin;
        double buttonsAt;  // real seconds from the showing
        const char* result;
    };
    // A win prints a word and a loss the time survived, 75 s as 01:15. The loss also brings its
    // buttons half a second later.
    const Case cases[] = {{"win", true, 3.0, "VICTORY"}, {"loss", false, 3.5, "01:15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Paused anew in each pass, because the pass ends by resuming the fight.
        InGameManager::PauseGame();
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        UIMissionComplete* screen = show(c.isWin, offer(120, 5));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->txtResult->text(), c.result);
        EXPECT_EQ(screen->txtGoldCount->text(), "340");
        EXPECT_EQ(screen->txtKillCount->text(), "12");
        EXPECT_TRUE(shown(&(c.isWin ? screen->m_WinPanel : screen->m_LosePanel)->gameObject()));
        EXPECT_FALSE(shown(&(c.isWin ? screen->m_LosePanel : screen->m_WinPanel)->gameObject()));

        // The appear figure lasts about one second: at 0.9 s nothing else may show and there is no
        // skip yet, while at 1.1 s the chapter title is already growing and OnClick is set.
        run(0.9);
        EXPECT_FALSE(shown(screen->txtChapter)) << "the appear figure plays first";
        EXPECT_FALSE(screen->OnClick);
        run(0.2);
        EXPECT_TRUE(shown(screen->txtChapter));
        EXPECT_TRUE(screen->OnClick) << "a tap now skips";
        EXPECT_GT(scaleOf(&screen->txtChapter->gameObject()), 0.0f);
        EXPECT_LT(scaleOf(&screen->txtChapter->gameObject()), 1.0f);
        EXPECT_FALSE(shown(screen->m_BestTime.get())) << "the bosses line is a boss raid's";
        // 1.1 s have passed, so this stops 0.1 s before the buttons are due: for a win 3.0 - 1.1 -
        // 0.1 = 1.8 s, reaching 2.9 s. The next 0.2 s carry the clock to 3.1 s, just past them.
        run(c.buttonsAt - 1.1 - 0.1);
        EXPECT_FALSE(shown(screen->btnContinue));
        EXPECT_TRUE(shown(screen->rewardHolder.get()));
        EXPECT_GT(scaleOf(screen->rewardHolder.get()), 0.0f) << "the reward block grows last";
        EXPECT_LT(scaleOf(screen->rewardHolder.get()), 1.0f);
        run(0.2);
        EXPECT_TRUE(shown(screen->btnContinue));
        EXPECT_TRUE(shown(screen->btnDoubleGold));
        EXPECT_EQ(rewardItems(*screen), 2u);
        // With the sequence over there is nothing left to skip, so the callback must be empty
        // again.
        EXPECT_FALSE(screen->OnClick);
        EXPECT_FLOAT_EQ(scaleOf(screen->rewardHolder.get()), 1.0f);
        EXPECT_FALSE(shown(screen->m_BestTime.get()));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the fight behind stays paused";
        InGameManager::ResumeGame(0);
        run(0.1);
    }
    const auto events = sentanalytics::Events();
    // One event for each of the two showings; a second send from the same showing would raise the
    // count.
    const auto completes = std::count_if(events.begin(), events.end(),
                                         [](const auto& event) { return event.name == "run_complete"; });
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(sentanalytics::Property("current_run_core_level"), "-1");
}

// The same button handler serves as the skip. What tells the two situations apart is OnClick,
// which is set only between the appear figure and the end of the sequence.
TEST_F(UIMissionCompleteTest, ContinueSkipsToTheEndStateOnlyWhileTheSequencePlays) {
    UIMissionComplete* screen = show(true, offer(120, 5));
    // Past the appear figure at about 1 s and well before the buttons at 3.0 s, so the skip cuts a
    // sequence that is under way.
    run(1.2);
    ASSERT_TRUE(screen->OnClick);
    screen->OnClickContinue();
    EXPECT_FALSE(screen->OnClick);
    // Parts caught half grown by the skip must jump to full size, and parts not reached yet must
    // appear.
    for (engine::GameObject* part : {&screen->txtChapter->gameObject(), &screen->txtResult->gameObject(),
                                     screen->m_BattleResult.get(), screen->rewardHolder.get()}) {
        EXPECT_TRUE(shown(part)) << part->name();
        EXPECT_FLOAT_EQ(scaleOf(part), 1.0f) << part->name();
    }
    EXPECT_TRUE(shown(screen->m_KillCountContainer.get()));
    EXPECT_TRUE(shown(screen->m_GoldCountContainer.get()));
    EXPECT_FALSE(shown(screen->m_BestTime.get()));
    EXPECT_TRUE(shown(screen->btnContinue));
    EXPECT_TRUE(shown(screen->btnDoubleGold));
    EXPECT_EQ(rewardItems(*screen), 2u);
    // The double-gold ad later rewrites this entry's count, so the skip has to keep hold of it as
    // the full sequence does.
    EXPECT_TRUE(screen->goldItem) << "the gold entry of the list is kept";

    // A tap after the end state must change nothing. The 3 s that follow outlast the 1.8 s the cut
    // sequence had left, so if it were still running it would add its reward entries a second
    // time.
    screen->OnClickContinue();
    run(3.0);
    EXPECT_EQ(rewardItems(*screen), 2u) << "the cut sequence does not run on";
    EXPECT_TRUE(shown(screen->btnContinue));
}

TEST_F(UIMissionCompleteTest, TwoQuickCollectTapsCollectOnceAndGoHome) {
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture log;
    // Something must be stored first, or the empty value checked below would prove nothing.
    GamePlayerPrefs::SaveCurMissionStats("{\"saved\":1}");
    UIMissionComplete* screen = show(true, offer(120, 5));
    // Goes straight to the end state, so the test needs no waiting before the buttons can be used.
    screen->ShowAll();
    screen->OnClickReceiveReward();
    screen->OnClickReceiveReward();
    EXPECT_FALSE(screen->canClickReward);
    EXPECT_EQ(UIMissionComplete::Instance(), nullptr) << "the screen is gone";
    // The log line is the evidence that only one of the two taps got through.
    EXPECT_EQ(log.count("Uimission complete to home"), 1u);
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    EXPECT_EQ(SceneHome::FromScene(), "StoryMode");
    EXPECT_EQ(SceneHome::ToTab(), "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Two amounts are involved. The player is granted the reward's 120 gold once more, while the
// screen doubles both figures it displays: 340 collected becomes 680, and the reward entry becomes
// x240.
TEST_F(UIMissionCompleteTest, AWatchedAdAddsTheRewardGoldOnceAndShowsTwiceTheGoldCollected) {
    UIMissionComplete* screen = show(true, offer(120, 5));
    screen->ShowAll();
    const double before = gold();

    // The first ad closes without being watched. The offer must stay open, since the player may
    // try again.
    adtest::queueRewarded({false});
    screen->OnClickDoubleGold();
    run(adtest::kRewardedCloseSeconds);
    EXPECT_EQ(gold(), before) << "an ad not watched changes nothing";
    EXPECT_TRUE(shown(screen->btnDoubleGold));
    EXPECT_EQ(screen->txtGoldCount->text(), "340");

    // Two watched ads are queued although only one should be used: if the second tap were let
    // through, its ad would pay out as well and the gold would rise by 240.
    adtest::queueRewarded({true, true});
    screen->OnClickDoubleGold();
    screen->OnClickDoubleGold();  // while its ad is pending
    run(adtest::kRewardedCloseSeconds);
    // Two placements in total, the unwatched ad and the watched one. The tap made while an ad was
    // pending added none.
    EXPECT_EQ(shownAds(), (std::vector<std::string>{"clear_gold_x2", "clear_gold_x2"}));
    EXPECT_EQ(gold(), before + 120);
    EXPECT_FALSE(shown(screen->btnDoubleGold));
    EXPECT_EQ(screen->txtGoldCount->text(), "680");
    ASSERT_TRUE(screen->goldItem);
    EXPECT_EQ(screen->goldItem->txtCount->text(), "x240");
    screen->OnClickDoubleGold();
    run(adtest::kRewardedCloseSeconds);
    EXPECT_EQ(gold(), before + 120) << "once per showing";
    EXPECT_EQ(shownAds().size(), 2u);

    std::vector<std::string> bonus;
    for (const auto& event : sentanalytics::Events())
        if (event.name == "gold_mission_x2") bonus.push_back(sentanalytics::Param(event, "bonus_gold"));
    // Two events for four taps, in step with the ads shown. Each carries the reward's gold, 120,
    // and not the 340 collected.
    EXPECT_EQ(bonus, (std::vector<std::string>{"120", "120"}));
}

// Mode and reward gold must both allow the offer. The third row fails on the gold alone and the
// last on the mode alone, so neither condition can be dropped unnoticed. The rows with an offer
// come first, so a double-gold button left visible by them would fail the later ones.
TEST_F(UIMissionCompleteTest, TheDoubleGoldOfferNeedsGoldInTheRewardAndAStoryOrGoldRushRun) {
    struct Case {
        const char* name;
        GameMode mode;
        double rewardGold;
        bool offered;
    };
    const Case cases[] = {{"story with gold", GameMode::StoryMode, 120, true},
                          {"gold rush with gold", GameMode::GoldRush, 120, true},
                          {"story without gold", GameMode::StoryMode, 0, false},
                          {"other dungeon", GameMode::FallenWarrior, 120, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runState->m_GameMode = c.mode;
        // The 5 ruby stay in each row, so the row without gold still has a reward to show.
        UIMissionComplete* screen = show(true, offer(c.rewardGold, 5));
        screen->ShowAll();
        EXPECT_TRUE(shown(screen->btnContinue));
        EXPECT_EQ(shown(screen->btnDoubleGold), c.offered);
        if (c.mode == GameMode::GoldRush) {
            EXPECT_EQ(screen->txtChapter->text(), "Gold Rush");
        }
    }
}

// A boss raid has its own entry point, which takes no gold count. The reward still holds 120 gold,
// so a missing double-gold button is due to the mode and not to an empty reward.
TEST_F(UIMissionCompleteTest, ABossRaidShowsTheKilledBossLineAndNoGoldFigures) {
    runState->m_GameMode = GameMode::BossRaid;
    // Set before the screen is shown, because the bosses line is checked right after the call with
    // no frame in between.
    runState->m_KilledBossTotal = 3;
    UIMissionComplete* screen = UIMissionComplete::getInstance();
    screen->ShowBossRaid(true, 95.0f, 7, 1, nullptr, nullptr, offer(120, 5));
    EXPECT_EQ(screen->txtChapter->text(), "Boss Raid");
    // 95 s is 1 min 35 s. Unlike a story win, a won raid prints the time and not VICTORY.
    EXPECT_EQ(screen->txtResult->text(), "01:35") << "the time survived, win or lose";
    EXPECT_EQ(screen->txtBestTime->text(), "Bosses killed: 3");
    EXPECT_EQ(screen->txtKillCount->text(), "7");
    // Adds up to 3.7 s, by which time the sequence is over and the bosses line has reached full
    // size.
    run(1.1 + 5 * 0.5 + 0.1);
    EXPECT_TRUE(shown(screen->m_BestTime.get()));
    EXPECT_FLOAT_EQ(scaleOf(screen->m_BestTime.get()), 1.0f);
    EXPECT_FALSE(shown(screen->m_GoldCountContainer.get()));
    EXPECT_TRUE(shown(screen->btnContinue));
    EXPECT_FALSE(shown(screen->btnDoubleGold));
    const double before = gold();
    adtest::queueRewarded({true});
    // Calls the handler past the hidden button. An ad is waiting in the queue, so the empty list
    // below shows that the handler itself refuses and not that no ad was available.
    screen->OnClickDoubleGold();
    run(adtest::kRewardedCloseSeconds);
    EXPECT_TRUE(shownAds().empty());
    EXPECT_EQ(gold(), before);
}

TEST_F(UIMissionCompleteTest, AScreenshotAfterTheSequenceShowsTheResultTheRewardsAndTheButtons) {
    UIMissionComplete* screen = show(true, offer(120, 5));
    // The buttons of a win are due at 3.0 s; the margin makes sure the picture holds the end
    // state.
    run(3.2);
    ASSERT_TRUE(shown(screen->btnDoubleGold));
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "mission-complete.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    std::vector<std::string> texts;
    int rewardIcons = 0;
    const engine::DrawList list = frame();
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op == engine::DrawOp::Text) texts.emplace_back(list.string(command));
        if (command.op == engine::DrawOp::Sprite && list.string(command).rfind("Images/", 0) == 0)
            ++rewardIcons;
    }
    // Compares whole texts, so "5" is not satisfied by a longer text such as "75", nor "120" by
    // "x120".
    const auto has = [&texts](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("VICTORY"));
    EXPECT_TRUE(has("COLLECT"));
    EXPECT_TRUE(has("x2 GOLD (AD)"));
    EXPECT_TRUE(has("340")) << "the gold collected";
    EXPECT_TRUE(has("120")) << "the reward's gold item";
    EXPECT_TRUE(has("5")) << "the reward's ruby item";
    std::cout << "screenshot: " << path << "\n";
}

}  // namespace
