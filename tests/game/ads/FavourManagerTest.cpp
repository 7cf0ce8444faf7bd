// Covers the favour buffs on a real SQLite file with seeded rows: the free first claim and the claims paid
// by an ad, the level a claim applies, the one-second countdown in real time (also at time scale 0), the
// end of a buff with the hestia flag and event, a restart with the time used up, the VIP effect by the
// lifetime ad count, and missing rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/AdPopupFixture.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/FavourManager.h"
#include "game/ads/FavourRows.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/DBUserProperty.h"

namespace {

using favourtest::saveFavourRows;

// Exercises the favour manager against seeded rows and reads the outcome from three places: the
// guest's stored favour data, the hero stats of the current run and the placements of the shown
// ads. Claims go through a coroutine helper that runs frames until the ad has closed, and these
// frames also drive the one-second countdown. Tests write straight into the stored data to reach a
// late state, such as a used-up buff, without waiting for it.
class FavourManagerTest : public adtest::AdPopupTest {
protected:
    void SetUp() override {
        AdPopupTest::SetUp();
        // Each row is type, level, goal and value. Midas is left out on purpose, so one favour has
        // no rows, and the types differ in letter case to exercise matching that ignores it.
        saveFavourRows({{"FavourOfkratos", 1, 3, 0.1},
                        {"FavourOfkratos", 2, 8, 0.2},
                        {"FavourOfkratos", 3, 15, 0.3},
                        {"FavourOfHestia", 1, 5, 0.15},
                        {"VipFavour", 1, 10, 0.01},
                        {"VipFavour", 2, 30, 0.02},
                        {"VipFavour", 3, 60, 0.03}});
        gameData->data->SetUnlockedFeature(GameFeature::Favour);
        run = GameDataManager::getInstance();
    }

    // Answers the live record, so tests both read it and change it through this reference.
    FavourData& favour(FavourType type) const { return *gameData->data->GetFavourData(type); }
    double kratosBonus() const { return run->m_HeroMainStat.atk_favour->value; }
    // Starts a claim and lets an ad (when one is asked) close.
    std::vector<bool> claim(FavourType type) {
        // The coroutine writes to this local by reference, so the claim has to finish within the
        // frames run below. The lambda captures nothing and takes its values as parameters, which
        // the coroutine keeps after the temporary lambda is gone. One answer is expected; an empty
        // list means the claim never finished.
        std::vector<bool> answers;
        engine::spawn([](FavourType claimed, std::vector<bool>& out) -> engine::Task<void> {
            out.push_back(co_await FavourManager::ClaimFavour(claimed));
        }(type, answers));
        engine.runFrames(static_cast<int64_t>((adtest::kRewardedCloseSeconds + 0.2) * 60));
        return answers;
    }

    GameDataManager* run = nullptr;
};

TEST_F(FavourManagerTest, TheFirstClaimIsFreeAndLaterOnesArePaidByAnAdWithoutAddingTheEffectTwice) {
    EXPECT_EQ(claim(FavourType::kratos), std::vector<bool>{true});
    EXPECT_TRUE(adtest::shownPlacements(adtest::AdFormat::Rewarded).empty()) << "the first claim is free";
    EXPECT_FALSE(favour(FavourType::kratos).first_time);
    EXPECT_EQ(favour(FavourType::kratos).ads_count, 1);
    EXPECT_EQ(favour(FavourType::kratos).timeRemain, engine::TimeSpan::FromSeconds(1199))
        << "1,200, less the first tick";
    EXPECT_DOUBLE_EQ(kratosBonus(), 0.1);
    EXPECT_TRUE(FavourManager::getInstance()->IsUpdatingBuff(FavourType::kratos));
    // Read after the free claim, so the difference below counts only claims that asked for an ad.
    const int32_t watched = gameData->data->ad_watched;

    adtest::queueRewarded({false, true});
    EXPECT_EQ(claim(FavourType::kratos), std::vector<bool>{false}) << "an ad closed early claims nothing";
    EXPECT_EQ(favour(FavourType::kratos).ads_count, 1);
    EXPECT_EQ(claim(FavourType::kratos), std::vector<bool>{true});
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{FavourManager::kClaimAdPlacement, FavourManager::kClaimAdPlacement}));
    // The free claim and the paid one count; the ad closed early adds to neither this count nor
    // ad_watched.
    EXPECT_EQ(favour(FavourType::kratos).ads_count, 2);
    EXPECT_EQ(gameData->data->ad_watched, watched + 1);
    // The countdown was already running, so its next tick may or may not have fallen since the
    // restart: 1,199 or 1,200 are both right.
    EXPECT_GE(favour(FavourType::kratos).timeRemain, engine::TimeSpan::FromSeconds(1199)) << "restarted";
    EXPECT_DOUBLE_EQ(kratosBonus(), 0.1) << "the running buff keeps its effect, never added twice";
}

TEST_F(FavourManagerTest, TheClaimThatCompletesALevelAppliesTheOldLevelAndTheNextTheNewOne) {
    // With the free claim marked as used, both claims below need one of the two queued ads.
    favour(FavourType::kratos).first_time = false;
    // Level 1 has goal 3, so the next claim reaches it: the stored level becomes 2 while the buff
    // just started still runs at level 1, worth 0.1.
    gameData->data->SetFavourAdsCount(FavourType::kratos, 2);
    adtest::queueRewarded({true, true});
    ASSERT_EQ(claim(FavourType::kratos), std::vector<bool>{true});
    EXPECT_EQ(favour(FavourType::kratos).level, 2) << "the 3rd claim completes level 1";
    EXPECT_EQ(FavourManager::GetBuffLevel(FavourType::kratos), 1);
    EXPECT_DOUBLE_EQ(kratosBonus(), 0.1);

    // The buff ends at the tick that finds no time left, taking off what it added.
    favour(FavourType::kratos).timeRemain = engine::TimeSpan::Zero();
    // 70 frames are about 1.17 s, enough to include a one-second tick.
    engine.runFrames(70);
    EXPECT_DOUBLE_EQ(kratosBonus(), 0.0);
    EXPECT_FALSE(FavourManager::getInstance()->IsUpdatingBuff(FavourType::kratos));

    ASSERT_EQ(claim(FavourType::kratos), std::vector<bool>{true});
    EXPECT_EQ(FavourManager::GetBuffLevel(FavourType::kratos), 2);
    // The old 0.1 was taken off when the buff ended, so this is the level 2 value alone and not
    // 0.3.
    EXPECT_DOUBLE_EQ(kratosBonus(), 0.2) << "the 4th claim applies level 2";
}

TEST_F(FavourManagerTest, TheRunningTimeCountsDownInRealTimeAlsoWhileTheGameIsPaused) {
    ASSERT_EQ(claim(FavourType::kratos), std::vector<bool>{true});
    const engine::TimeSpan before = favour(FavourType::kratos).timeRemain;
    engine::Time::setTimeScale(0.0f);
    // Three seconds of frames must take exactly three ticks, although scaled time stands still.
    engine.runFrames(3 * 60);
    EXPECT_EQ((before - favour(FavourType::kratos).timeRemain).TotalSeconds(), 3);
}

TEST_F(FavourManagerTest, ARestartWithHestiasTimeUsedUpEndsItAtOnceAndWithTimeLeftAppliesIt) {
    int finished = 0;
    IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_ON_FINISH_DEBUFF_FAVOUR, [&finished](const auto*) { ++finished; });
    favour(FavourType::hestia).first_time = false;
    favour(FavourType::hestia).timeRemain = engine::TimeSpan::Zero();
    // Cleared first, so the 1 expected below can only come from the end of the hestia buff.
    gameData->data->flying_box_show_cooldown_next = 0;
    FavourManager::UpdateFavourStatus();
    EXPECT_DOUBLE_EQ(run->m_HeroMainStat.skillCooldown, 0.0) << "applied and taken off at once";
    EXPECT_EQ(gameData->data->flying_box_show_cooldown_next, 1);
    // One event for each favour without time: hestia, midas and kratos.
    EXPECT_EQ(finished, 3) << "midas and kratos, never taken, have no time either";

    favour(FavourType::hestia).timeRemain = engine::TimeSpan::FromSeconds(30);
    FavourManager::UpdateFavourStatus();
    EXPECT_DOUBLE_EQ(run->m_HeroMainStat.skillCooldown, 0.15) << "the row's type matched ignoring case";
    // Hestia now has 30 seconds left, so only midas and kratos add to the count: 3 + 2.
    EXPECT_EQ(finished, 5) << "only the two without time ended again";
}

TEST_F(FavourManagerTest, TheVipRowFollowsTheLifetimeAdCountAndMissingRowsGiveNoEffect) {
    // The row is the first whose goal is above the count: 9 is below 10 and stays at level 1, 10
    // moves to level 2, 30 to level 3. From 60 on no goal is higher and the last row stays.
    struct Case {
        int32_t watched;
        int32_t level;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {60, 3}, {500, 3}};
    for (const Case& c : cases) {
        gameData->data->ad_watched = c.watched;
        FavourManager::getInstance()->UpdateVipEffect();
        const auto row = DBHelper::GetVipFavourByAdsCount(c.watched);
        ASSERT_NE(row, nullptr) << c.watched;
        EXPECT_EQ(row->level, c.level) << c.watched;
        // The effect is replaced on each update, not added: after several passes at level 3 it is
        // still 0.03.
        EXPECT_DOUBLE_EQ(run->m_HeroMainStat.vipBonusATK, 0.01 * c.level) << c.watched;
    }

    // midas has no rows: it keeps its level and adds nothing.
    ASSERT_EQ(claim(FavourType::midas), std::vector<bool>{true});
    EXPECT_EQ(favour(FavourType::midas).level, 1);
    EXPECT_DOUBLE_EQ(run->m_HeroMainStat.SumBonusGoldObtain, 1.0);
    // Saving an empty list removes the seeded rows, and the update must then take off the 0.03
    // left by the last case.
    DBHelper::SaveConfigs(RecordList<DBFavour>{});
    FavourManager::getInstance()->UpdateVipEffect();
    EXPECT_DOUBLE_EQ(run->m_HeroMainStat.vipBonusATK, 0.0) << "no VIP row gives no VIP bonus";
}

}  // namespace
