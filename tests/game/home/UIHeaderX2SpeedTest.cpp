// Covers the header's double speed on the headless engine at 60 frames a second: free grants and grants by
// rewarded ad, the countdown, the time scale while it runs and after, the loops shared by repeated shows,
// and the saved time left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/time/DateTime.h"
#include "game/account/OfflineMgr.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/DBHelperX2Speed.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/home/UIHeader.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/GameUiFixture.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"

namespace {

// Follows double speed from the tap on the button through a free grant or a rewarded ad, the
// countdown and the return of the time scale. The time left, the grants used and the ads watched
// live in the saved game data; the header's flag, label and icons follow them. SetUp has to ready
// the ads and the network and unlock the feature before a test taps, because a locked feature does
// not count down. Ads stay open until closeAd answers them, which lets a test act while one is
// showing.
class UIHeaderX2SpeedTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // Every rewarded ad stays on screen until the test closes it.
        platform::ScriptedAdMediation& sdk = adtest::startAds();
        sdk.setReady(adtest::AdFormat::Rewarded);
        // Four shows are scripted, more than the two that the longest ad test here uses.
        for (int i = 0; i < 4; ++i)
            sdk.queueShow(adtest::AdFormat::Rewarded, adtest::AdShowOutcome::NeverCloses);
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Logged events outlive a test, so they are cleared to keep the counts below to this
        // test's own.
        sentanalytics::Clear();
        gameData = OfflineMgr::InitData("p1");
        gameData->data->SetUnlockedFeature(GameFeature::X2Speed);
        header = UIHeader::getInstance();
        ASSERT_NE(header, nullptr);
    }
    void TearDown() override {
        // Reachability is reached through a free function and is shared with other tests, so it
        // goes back to offline here.
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        GameUiTest::TearDown();
    }

    std::string x2Text() const { return header->m_LbX2 ? header->m_LbX2->text() : "<absent>"; }
    // This and the helpers beside it ask DBHelper on each call and do not use the gameData member.
    // After the database is reopened they read the reloaded data, while the member still points to
    // the old object.
    double secondsLeft() const { return DBHelper::GetGameData()->data->remain_x2_speed.TotalSeconds(); }
    int32_t grants() const { return DBHelper::GetGameData()->data->x2_speed_used_time; }
    int32_t adsWatched() const { return DBHelper::GetGameData()->data->ad_watched; }
    // Runs frames until double speed has ended, at most `seconds` of real time.
    bool runUntilOff(double seconds) {
        // Waits for two things: the data allowing a new grant and the header having dropped its
        // flag. The limit is counted in frames, so 30 seconds become 1800 frames of 1/60 second.
        // The result is false when the limit is reached first.
        return engine.runUntil([&] { return DBHelper::CanGetX2Speed() && !header->isX2Speed; },
                               static_cast<int64_t>(seconds * 60), 1.0 / 60);
    }

    static std::vector<std::string> shownAds() { return adtest::shownPlacements(adtest::AdFormat::Rewarded); }
    // Closes the ad on screen and runs until its answer reached the header.
    void closeAd(bool earned) {
        // A failed ASSERT leaves this helper alone and not the calling test, so the caller's next
        // checks still run.
        ASSERT_TRUE(platform::adMediationStandIn().releaseShown(adtest::AdFormat::Rewarded, earned));
        // The answer need not arrive at once; up to 60 frames are allowed for the pending state to
        // clear.
        ASSERT_TRUE(engine.runUntil([&] { return !header->IsX2SpeedAdPending(); }, 60));
    }

    std::shared_ptr<DBGameData> gameData;
    UIHeader* header = nullptr;
};

TEST_F(UIHeaderX2SpeedTest, TheFirstTapIsAFreeFifteenMinutesCountedDownInRealSeconds) {
    header->Show();
    EXPECT_EQ(x2Text(), "x2");
    EXPECT_TRUE(header->m_AdvertiseIcon->activeSelf());
    header->ClickSpeedX2();
    EXPECT_TRUE(shownAds().empty());
    // The first tick comes with the grant: 15 minutes are 900 seconds, less one gives 899, which
    // is 14 * 60 + 59.
    EXPECT_EQ(x2Text(), "14:59");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    EXPECT_TRUE(header->isX2Speed);
    EXPECT_FALSE(header->m_AdvertiseIcon->activeSelf());
    EXPECT_TRUE(header->m_SpeedingIcon->activeSelf());
    EXPECT_EQ(header->m_Speedx2BG->sprite(), UIHeader::kSpriteX2On);
    EXPECT_EQ(grants(), 1);
    // The extra 0.05 seconds carries the run safely past the tick. The time scale is 2 here, so a
    // countdown on game time would have lost two seconds and shown 14:57.
    run(1.05);
    EXPECT_EQ(x2Text(), "14:58");
    run(1.0);
    EXPECT_EQ(x2Text(), "14:57");
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "header-x2-running.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    const auto events = sentanalytics::Events();
    int logged = 0;
    for (const auto& event : events) {
        if (event.name != "tutorial_x2") continue;
        ++logged;
        EXPECT_EQ(sentanalytics::Param(event, "chapter"), "1-1");
    }
    // The first free grant logs the event exactly once, however many other events were sent.
    EXPECT_EQ(logged, 1);

    // A tap while time is left changes nothing and shows no ad.
    header->ClickSpeedX2();
    EXPECT_TRUE(shownAds().empty());
    EXPECT_EQ(grants(), 1);
    EXPECT_EQ(x2Text(), "14:57");
}

TEST_F(UIHeaderX2SpeedTest, TheDurationsFractionBecomesWholeSecondsAndTheConfigurationIsReadOnce) {
    struct Case {
        // Minutes as text, with the fraction turned into seconds: 15.25 * 60 = 915.
        const char* duration;
        double seconds;
    } cases[] = {{"0.5", 30}, {"15.25", 915}, {"2", 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // The configuration is read once and then kept, so clearing this flag is what makes the
        // next tap read the newly written table.
        DBHelper::x2_speed_load_data = false;
        // Five free uses cover the four taps of this test, so none of them asks for an ad.
        gamerules::writeConfig({{"x2_speed_duration", c.duration}, {"x2_speed_free", "5"}});
        gameData->data->remain_x2_speed = engine::TimeSpan();
        header->ClickSpeedX2();
        EXPECT_DOUBLE_EQ(secondsLeft(), c.seconds - 1) << "the first tick takes its second at once";
        // Stop the running time for the next case.
        gameData->data->remain_x2_speed = engine::TimeSpan();
        // The header has to notice the zero and leave double speed before the next tap; a tap
        // while it still runs would not be a clean new grant.
        ASSERT_TRUE(runUntilOff(3));
    }
    gamerules::writeConfig({{"x2_speed_duration", "1"}, {"x2_speed_free", "5"}});
    // The flag is not cleared this time, so the table's new 1 minute goes unseen and the last 2
    // minutes still count: 120 - 1 = 119.
    header->ClickSpeedX2();
    EXPECT_DOUBLE_EQ(secondsLeft(), 119) << "a changed table is seen after a restart";

    // Seconds are padded to two digits and minutes are not: 65 gives "1:05" and 9 gives "0:09".
    struct TimeCase {
        int32_t seconds;
        const char* shown;
    } times[] = {{75, "1:15"}, {65, "1:05"}, {9, "0:09"}, {0, "0:00"}, {900, "15:00"}};
    for (const auto& t : times) {
        gameData->data->remain_x2_speed = engine::TimeSpan(0, 0, t.seconds);
        EXPECT_EQ(DBHelper::GetX2SpeedTime(), t.shown);
    }
}

TEST_F(UIHeaderX2SpeedTest, WhenTimeRunsOutTheScaleReturnsToTheBattlesOwn) {
    InGameBase* battle = engine::GameObject::create("InGameBase")->addComponent<InGameBase>();
    ASSERT_EQ(InGameBase::instance.get(), battle);
    engine.runFrames(1);
    InGameManager::getInstance()->GAME_SPEED = 1.5f;
    // Two free uses serve the two passes of the loop, which is why the grant count ends at 2.
    gamerules::writeConfig({{"x2_speed_duration", "0.5"}, {"x2_speed_free", "2"}});
    // While time runs the scale is 1.5 * 2 = 3. Afterwards it is the battle's 1.5, or 2.0 when the
    // battle has its own double speed on; that 2.0 is a fixed value and not twice the base.
    struct Case {
        bool battleX2;
        float scale;
    } cases[] = {{false, 1.5f}, {true, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battleX2);
        battle->IS_X2_SPEED = c.battleX2;
        header->Show();
        header->ClickSpeedX2();
        EXPECT_DOUBLE_EQ(secondsLeft(), 29);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f) << "twice the battle's base speed";
        run(5.0);
        EXPECT_TRUE(header->isX2Speed);
        // About 24 of the 29 seconds are left after the run above, so a limit of 30 is enough.
        ASSERT_TRUE(runUntilOff(30));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
        // The label and icons are given a further second to return to their idle look after the
        // scale has changed.
        run(1.05);
        EXPECT_EQ(x2Text(), "x2");
        EXPECT_TRUE(header->m_AdvertiseIcon->activeSelf());
        EXPECT_EQ(header->m_Speedx2BG->sprite(), UIHeader::kSpriteX2Off);
        EXPECT_DOUBLE_EQ(secondsLeft(), 0);
    }
    EXPECT_EQ(grants(), 2);
}

TEST_F(UIHeaderX2SpeedTest, OnceTheFreeUsesAreSpentOnlyACompletedAdGrantsAndCountsOnce) {
    // One counted use already spends the free allowance in force here, so the next tap goes to an
    // ad.
    gameData->data->x2_speed_used_time = 1;
    header->Show();

    header->ClickSpeedX2();
    engine.runFrames(1);
    ASSERT_EQ(shownAds(), std::vector<std::string>{"x2_speed_claim"});
    EXPECT_TRUE(header->IsX2SpeedAdPending());
    // An ad closed without its reward must leave the time, the grant count and the ad count as
    // they were.
    closeAd(false);
    EXPECT_DOUBLE_EQ(secondsLeft(), 0);
    EXPECT_EQ(grants(), 1);
    EXPECT_EQ(adsWatched(), 0);
    EXPECT_EQ(x2Text(), "x2");

    header->ClickSpeedX2();
    header->ClickSpeedX2();  // the ad still shows: no second ad
    engine.runFrames(2);
    header->ClickSpeedX2();
    // Two in total: the ad closed unrewarded above and a single one for the three taps since.
    EXPECT_EQ(shownAds().size(), 2u);
    closeAd(true);
    EXPECT_DOUBLE_EQ(secondsLeft(), 15 * 60 - 1);
    // The count goes from 1 to 2, so the rewarded ad is booked once despite the repeated taps.
    EXPECT_EQ(grants(), 2);
    EXPECT_EQ(adsWatched(), 1);
    EXPECT_EQ(x2Text(), "14:59");
    for (const auto& event : sentanalytics::Events())
        EXPECT_NE(event.name, "tutorial_x2");
}

TEST_F(UIHeaderX2SpeedTest, NoFreeUsesMeansTheFirstTapAsksForAnAd) {
    gamerules::writeConfig({{"x2_speed_free", "0"}});
    header->ClickSpeedX2();
    engine.runFrames(1);
    EXPECT_EQ(shownAds(), std::vector<std::string>{"x2_speed_claim"});
    // Asking for the ad grants nothing by itself; the time is added when the reward is reported.
    EXPECT_DOUBLE_EQ(secondsLeft(), 0);
}

TEST_F(UIHeaderX2SpeedTest, RepeatedShowsShareOneCountdownAndTheTimeLeftIsSaved) {
    header->Show();
    header->ClickSpeedX2();
    // If each Show started its own loop, its immediate first tick would take another second, and
    // the time left would drop below 899.
    for (int i = 0; i < 3; ++i) {
        header->Hide();
        header->Show();
    }
    EXPECT_DOUBLE_EQ(secondsLeft(), 15 * 60 - 1);
    run(5.05);
    // One second went with the grant and five with the run: 900 - 6 = 894, shown as 14:54.
    EXPECT_DOUBLE_EQ(secondsLeft(), 15 * 60 - 6);
    EXPECT_EQ(x2Text(), "14:54");

    // The time left is stored with the next save of the game data.
    DBHelper::ForceSaveGameData();
    // Reopening drops what is held in memory, so the values below come from storage.
    openDatabase();
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_DOUBLE_EQ(secondsLeft(), 15 * 60 - 6);
    EXPECT_EQ(grants(), 1);
    EXPECT_EQ(DBHelper::GetX2SpeedTime(), "14:54");
}

TEST_F(UIHeaderX2SpeedTest, ALockedFeatureKeepsTheGrantedTimeUntilItUnlocks) {
    // An empty unlock list takes back the X2Speed unlock made in SetUp.
    gameData->data->list_features_unlock.emplace();
    header->Show();
    header->ClickSpeedX2();
    // The tap still grants the full 900 seconds. Not even the first tick is taken, as no countdown
    // starts while the feature is locked.
    EXPECT_DOUBLE_EQ(secondsLeft(), 15 * 60);
    EXPECT_FALSE(header->isX2Speed);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    run(3.0);
    EXPECT_DOUBLE_EQ(secondsLeft(), 15 * 60);

    gameData->data->SetUnlockedFeature(GameFeature::X2Speed);
    // Unlocking alone is not what the test relies on: Show is called to pick up the kept time, and
    // the first tick then takes it to 899 seconds.
    header->Show();
    EXPECT_TRUE(header->isX2Speed);
    EXPECT_EQ(x2Text(), "14:59");
}

}  // namespace
