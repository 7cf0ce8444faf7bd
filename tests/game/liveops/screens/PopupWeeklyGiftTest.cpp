// Covers the weekly gift on a manual clock: the first day due and claimed, the day widgets after missed
// days, the remote switches, the doubled claim through the scripted ad mediation, the cycle's restart,
// a clock before the cycle and too few rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/ads/AdStandIn.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/screens/liveops/PopupWeeklyGift.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// SetUp saves a full week of gifts and empties both balances, so the gold and rubies in the tests
// are exactly what the gift has paid. Tests move through the cycle by shifting its first day or
// the clock.
class PopupWeeklyGiftTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        gameData = OfflineMgr::InitData("p1");
        gameData->gold = 0;
        gameData->ruby = 0;
        seedWeek(7);
    }
    void TearDown() override {
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        RewardUiTest::TearDown();
    }

    // Rows 0 to count - 1; day d pays 1000 x (d + 1) gold and d + 1 rubies.
    static void seedWeek(int32_t count) {
        RecordList<DBDailyGift> rows;
        for (int32_t day = 0; day < count; ++day) {
            auto row = std::make_shared<DBDailyGift>();
            // Ids start at 1 while days start at 0. Day 2, for example, has id 3 and pays 3000
            // gold and 3 rubies.
            row->id = day + 1;
            row->reward_id = "week_" + std::to_string(day);
            // The same key is used in record() to fetch the player's progress for this gift.
            row->type = "week";
            row->day = day;
            ItemRewardDataConfig gold;
            gold.item_type = "gold";
            gold.amount = 1000 * (day + 1);
            ItemRewardDataConfig ruby;
            ruby.item_type = "ruby";
            ruby.amount = day + 1;
            row->rewards = std::vector<ItemRewardDataConfig>{gold, ruby};
            rows.push_back(row);
        }
        // The saved list replaces the earlier one, so a test can call this again with fewer rows,
        // or with 0 for none.
        DBHelper::SaveConfigs(rows);
    }
    static DailyGiftData& record() { return *DBHelper::GetPlayerDailyGift("week"); }
    // Unlike Instance(), which is null once the popup has closed, getInstance() brings up a new
    // one. The tests rely on this when they use popup() again after a close.
    static PopupWeeklyGift* popup() { return PopupWeeklyGift::getInstance(); }
    static bool shown() {
        // Asks through Instance(), so the check does not itself create a popup; none at all counts
        // as not shown.
        PopupWeeklyGift* live = PopupWeeklyGift::Instance();
        return live != nullptr && live->gameObject().activeSelf();
    }
    static bool revealOpen() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }
    void closeReveal() {
        ASSERT_TRUE(revealOpen());
        ASSERT_TRUE(driver.click("BtnOk"));
        run(0.6);
    }
    // Moves the start of the cycle instead of the clock: 3 makes today day 3. The claimed days in
    // `check` are left alone, so a test sets those itself.
    void startedDaysAgo(int32_t days) {
        record().first_day = engine::Clock::Now().Date().AddDays(-days);
        record().last_day = record().first_day;
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PopupWeeklyGiftTest, TheFirstDayIsDueAndItsClaimHidesThePopupForTheDay) {
    EXPECT_TRUE(PopupWeeklyGift::CanShowWeeklyGift());
    EXPECT_TRUE(popup()->CheckAndShow(false));
    run(0.5);
    EXPECT_TRUE(shown());
    // The index counts from 0 while the label counts from 1, so index 0 goes with "DAY 1".
    EXPECT_EQ(popup()->dayIndex, 0);
    WeeklyGiftItem* first = popup()->listGiftItems[0].get();
    EXPECT_TRUE(first->hightlight_today->activeSelf());
    EXPECT_EQ(first->txtDayIndex->text(), "DAY 1");
    EXPECT_EQ(first->txtGold->text(), "1000");
    EXPECT_EQ(first->txtRuby->text(), "1");
    EXPECT_EQ(popup()->listGiftItems[6]->txtGold->text(), "7000");
    EXPECT_TRUE(popup()->btnReceive->gameObject().activeSelf());
    EXPECT_EQ(popup()->receiveText->text(), "CLAIM");
    EXPECT_FALSE(popup()->btnWatchAd->gameObject().activeSelf()) << "\"daily_gift_x2\" defaults to 0";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "popup-weekly-gift.png", 640, 1280, error))
        << error;

    ASSERT_TRUE(driver.click("BtnReceive"));
    run(0.5);
    // The balance is credited while the reveal is still open, before the player confirms it.
    EXPECT_EQ(gameData->gold, 1000) << "the day row's rewards";
    EXPECT_EQ(gameData->ruby, 1);
    // Called directly while the first claim's reveal is still up; without the running-claim check
    // the gold would go to 2000.
    popup()->ClickReceive(false);
    EXPECT_EQ(gameData->gold, 1000) << "a claim is already running";
    closeReveal();
    std::vector<std::string> logged;
    for (const auto& event : sentanalytics::Events())
        if (event.name == "receive_weekly_gift")
            logged.push_back(sentanalytics::Param(event, "day") + "/" + sentanalytics::Param(event, "type"));
    // Comparing the whole list also proves that the ignored second claim was not reported. The day
    // is logged counting from 0.
    EXPECT_EQ(logged, std::vector<std::string>{"0/week"});
    EXPECT_FALSE(shown());
    // The unforced check neither shows the popup nor reports it as due once today is claimed.
    // ShowDetail() below also returns false but does show it.
    EXPECT_FALSE(popup()->CheckAndShow(false));
    EXPECT_FALSE(shown());
    // Day 0 is the key and 1 marks it as claimed.
    EXPECT_EQ(mapValue(record().check, 0, 0), 1);
    // Forced, the claimed day shows with its button off; a tap then only closes.
    EXPECT_FALSE(popup()->ShowDetail());
    EXPECT_TRUE(shown());
    EXPECT_EQ(popup()->receiveText->text(), "OK");
    ASSERT_TRUE(driver.click("BtnReceive"));
    run(0.2);
    EXPECT_EQ(PopupWeeklyGift::Instance(), nullptr) << "closed";
    EXPECT_EQ(gameData->gold, 1000);
}

TEST_F(PopupWeeklyGiftTest, OnDayThreeMissedDaysAreGreyTodayIsLitAndLaterDaysAreLocked) {
    // Today becomes day 3 with only day 0 claimed, so days 1 and 2 are the missed ones.
    startedDaysAgo(3);
    record().check->set(0, 1);
    EXPECT_TRUE(popup()->CheckAndShow(false));
    ASSERT_EQ(popup()->listGiftItems.size(), 7u);
    for (int32_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        WeeklyGiftItem* item = popup()->listGiftItems[static_cast<size_t>(i)].get();
        const bool missed = i == 1 || i == 2;
        EXPECT_EQ(item->bg_prev->activeSelf(), missed);
        EXPECT_EQ(item->bg_current->activeSelf(), i == 3);
        // Each widget has exactly one of the three backgrounds on: bg_prev for days 1 and 2,
        // bg_current for day 3, and bg_next for the rest. The claimed day 0 shares bg_next with
        // the days to come, so its check mark is what sets it apart.
        EXPECT_EQ(item->bg_next->activeSelf(), i == 0 || i > 3);
        EXPECT_EQ(item->hightlight_today->activeSelf(), i == 3);
        EXPECT_EQ(item->icon_lock->activeSelf(), i > 3);
        EXPECT_EQ(item->check_received->activeSelf(), i == 0);
        EXPECT_EQ(item->icon->color().a < 1.0f, missed) << "missed days are dimmed";
    }
}

TEST_F(PopupWeeklyGiftTest, TheRemoteSwitchesTurnTheGiftAndTheDoubleButtonOff) {
    platform::remoteConfigStandIn().activate({{"enable_daily_gift", "0"}});
    EXPECT_FALSE(PopupWeeklyGift::CanShowWeeklyGift());
    EXPECT_FALSE(popup()->ShowDetail());
    EXPECT_FALSE(shown());
    // Only the second key is given here, and yet the gift shows again: the "0" activated before no
    // longer counts once new values are activated.
    platform::remoteConfigStandIn().activate({{"daily_gift_x2", "1"}});
    EXPECT_TRUE(popup()->CheckAndShow(false));
    EXPECT_TRUE(popup()->btnWatchAd->gameObject().activeSelf());
    platform::remoteConfigStandIn().activate({{"daily_gift_x2", "0"}});
    // The popup is already open; checking again is what makes the button follow the changed
    // switch.
    EXPECT_TRUE(popup()->CheckAndShow(false));
    EXPECT_FALSE(popup()->btnWatchAd->gameObject().activeSelf());
}

TEST_F(PopupWeeklyGiftTest, AWatchedAdGrantsTwiceTheRowOnceAndAnAdClosedEarlyGrantsNothing) {
    platform::remoteConfigStandIn().activate({{"daily_gift_x2", "1"}});
    platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    adtest::startAds();
    // Today is day 2, whose row pays 3000 gold and 3 rubies.
    startedDaysAgo(2);
    // Results are used in order: the first ad is closed early, the second is watched to its end.
    adtest::queueRewarded({false, true});
    ASSERT_TRUE(popup()->CheckAndShow(false));
    ASSERT_TRUE(driver.click("BtnWatchAd"));
    run(adtest::kRewardedCloseSeconds + 0.5);
    EXPECT_EQ(gameData->gold, 0) << "closed early";
    EXPECT_FALSE(revealOpen());
    EXPECT_TRUE(shown());
    // The failed ad must release the busy state, or the second try below would be ignored.
    EXPECT_FALSE(popup()->IsBusy());

    ASSERT_TRUE(driver.click("BtnWatchAd"));
    popup()->ClickWatchAdX2();  // a second tap while the ad runs
    run(adtest::kRewardedCloseSeconds + 0.5);
    EXPECT_EQ(gameData->gold, 6000) << "day 3's 3000, twice";
    EXPECT_EQ(gameData->ruby, 6);
    // Three taps led to two ads, so the tap made during the second ad started nothing.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"daily_gift_x2", "daily_gift_x2"}));
    closeReveal();
    EXPECT_FALSE(shown());
    EXPECT_EQ(gameData->gold, 6000);
}

TEST_F(PopupWeeklyGiftTest, AfterTheLastDayTheCycleRestartsAndAClockBeforeItShowsNothing) {
    // The last row is day 6, so day 7 lies past the end of the week and starts a new cycle.
    startedDaysAgo(7);
    for (int32_t day = 0; day < 7; ++day)
        record().check->set(day, 1);
    EXPECT_TRUE(PopupWeeklyGift::CanShowWeeklyGift());
    EXPECT_TRUE(popup()->CheckAndShow(false));
    EXPECT_EQ(popup()->dayIndex, 0);
    EXPECT_EQ(record().first_day, engine::Clock::Now().Date());
    // The old marks have to go with the restart, or day 0 would still count as claimed and could
    // not be due.
    EXPECT_TRUE(record().check->empty());
    EXPECT_TRUE(popup()->listGiftItems[0]->hightlight_today->activeSelf());
    // Closes without claiming, so day 0 is still due for the next check.
    popup()->ClickHidePopup();

    // Shown on its first day, then the device clock is set back before it: the tap claims nothing.
    ASSERT_TRUE(popup()->CheckAndShow(false));
    // The popup was opened with a valid day, but today now lies two days before first_day. The tap
    // has to look at the date again instead of relying on what was shown.
    clock->setUtcNow(clock->utcNow().AddDays(-2));
    ASSERT_TRUE(driver.click("BtnReceive"));
    run(0.3);
    EXPECT_EQ(PopupWeeklyGift::Instance(), nullptr) << "closed";
    EXPECT_FALSE(revealOpen());
    EXPECT_EQ(gameData->gold, 0);
    EXPECT_FALSE(PopupWeeklyGift::CanShowWeeklyGift());
    EXPECT_FALSE(popup()->ShowDetail());
    EXPECT_FALSE(shown());
    // A direct call on a popup that refused to show has no valid day to pay, so the gold stays at
    // 0.
    popup()->ClickReceive(false);
    EXPECT_EQ(gameData->gold, 0);
}

TEST_F(PopupWeeklyGiftTest, FewerThanSevenRowsHideThePopup) {
    // The popup has seven day widgets, and five rows cannot fill them, so it stays hidden instead
    // of showing part of a week.
    seedWeek(5);
    EXPECT_FALSE(popup()->ShowDetail());
    EXPECT_FALSE(shown());
    seedWeek(0);
    EXPECT_FALSE(PopupWeeklyGift::CanShowWeeklyGift());
    EXPECT_FALSE(popup()->ShowDetail());
}

}  // namespace
