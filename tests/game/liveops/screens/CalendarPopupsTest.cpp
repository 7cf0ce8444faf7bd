// Covers the login calendar popups on a manual clock and a real database: the daily calendar's slots,
// claims and countdown to the new day, the 7-day login's rows, automatic claim and server-clock day, and
// what each looks like.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game-server/GameServer.h"
#include "game/account/OfflineMgr.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GiftTables.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/screens/liveops/PopupDailyReward.h"
#include "game/screens/liveops/PopupLogin7Days.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/APIService.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/services/ServerSettings.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// The type doubles as the name code, which is enough for the reward kinds used here.
ItemRewardDataConfig calendarPopupsReward(const char* type, int32_t amount) {
    ItemRewardDataConfig reward;
    reward.item_type = type;
    reward.name_code = type;
    reward.amount = amount;
    return reward;
}

// The tests drive the two login popups the way a player would: state is written to the player's
// record, the popup is shown, frames are run, and slots are clicked. The results are then read
// from the balances, the claim flags, the reward display and the analytics events. Claims open the
// shared reward display, which a test closes before it goes on.
class CalendarPopupsTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        gameData = OfflineMgr::InitData("p1");
        // Both balances start at 0, so the tests can compare with the exact amount of a reward.
        gameData->gold = 0;
        gameData->ruby = 0;
        RecordList<DBDailyGift> rows;
        // Ids follow the order of adding, and the reward_id joins type and day, as in "daily_3".
        // Rows of the three calendars share one table and are told apart by type.
        const auto add = [&](const char* type, int32_t day, std::vector<ItemRewardDataConfig> rewards) {
            auto row = std::make_shared<DBDailyGift>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->reward_id = std::string(type) + "_" + std::to_string(day);
            row->type = type;
            row->day = day;
            row->rewards = std::move(rewards);
            rows.push_back(row);
        };
        // The amounts grow with the day so that a claim of the wrong day is noticed: daily day 3
        // pays 300 gold and 3 ruby, and login day 3 pays 30 ruby. Login day 1 alone has three
        // rewards, to tell the one shown from those paid.
        for (int32_t day = 1; day <= 7; ++day) {
            add("daily", day, {calendarPopupsReward("gold", 100 * day), calendarPopupsReward("ruby", day)});
            add("login_7_days", day,
                day == 1 ? std::vector{calendarPopupsReward("gold", 500), calendarPopupsReward("ruby", 20),
                                       calendarPopupsReward("hero_material", 3)}
                         : std::vector{calendarPopupsReward("ruby", 10 * day)});
        }
        // Chest rows exist for days 2, 4, 6, 8 and 10 only. Later blocks of ten days have no rows
        // of their own in this table.
        for (int32_t day = 2; day <= 10; day += 2)
            add("chest", day, {calendarPopupsReward("ruby", 50)});
        DBHelper::SaveConfigs(rows);
    }
    void TearDown() override {
        // The reward display may still be open when a test fails early. It is released while the
        // base fixture is still up.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // The reward display is open; its OK closes it.
    static bool revealOpen() {
        // The instance can exist while it is hidden, so its presence alone is not enough. An
        // inactive parent also counts as closed.
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }
    // Must be called with the display open. The frames run after the click give the display time
    // to close and the popup time to take up its claimed state.
    void closeReveal() {
        ASSERT_TRUE(revealOpen());
        ASSERT_TRUE(driver.click("BtnOk"));
        run(0.6);
    }
    void shoot(const char* name) {
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, std::filesystem::path(::testing::TempDir()) / name, 640,
                                            1280, error))
            << error;
    }
    // Local time of the device clock set to hh:mm:ss of the current local date.
    void setLocalTime(int hour, int minute, int second, int millisecond = 0) {
        const engine::DateTime today = engine::Clock::Now().Date();
        const engine::DateTime local =
            today.AddHours(hour).AddMinutes(minute).AddSeconds(second).AddMilliseconds(millisecond);
        clock->setUtcNow(clock->utcNow() + (local - engine::Clock::Now()));
    }

    // The "day" parameters of the events of this name, in order.
    static std::vector<std::string> eventDays(const std::string& name) {
        std::vector<std::string> days;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) days.push_back(sentanalytics::Param(event, "day"));
        return days;
    }

    std::shared_ptr<DBGameData> gameData;
};

// ---- the daily calendar ----

TEST_F(CalendarPopupsTest, ANewPlayerSeesDayOneClaimableAndClaimsItOnceWhileTheDisplayIsOpen) {
    PopupDailyReward* popup = PopupDailyReward::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.5);
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 1);
    EXPECT_EQ(popup->txtCurrentDay->text(), "Current day: 1");
    EXPECT_EQ(popup->txtProgress->text(), "1/10");
    // The bar covers a block of ten days, so day 1 fills a tenth of it.
    EXPECT_FLOAT_EQ(popup->progressFill->fillAmount(), 0.1f);
    ASSERT_EQ(popup->listChests.size(), 5u);
    ASSERT_EQ(popup->listItems.size(), 7u);
    for (size_t i = 0; i < 5; ++i) {
        DailyRewardChest* chest = popup->listChests[i].get();
        // The goals in the first block are 2, 4, 6, 8 and 10.
        EXPECT_EQ(chest->goal_point, 2 + 2 * static_cast<int32_t>(i));
        EXPECT_FALSE(chest->is_completed) << "no chest is reached on day 1";
        EXPECT_FALSE(chest->highlight->activeSelf());
    }
    for (size_t i = 0; i < 7; ++i) {
        DailyRewardItem* item = popup->listItems[i].get();
        EXPECT_EQ(item->totalDay, 1 + static_cast<int32_t>(i));
        EXPECT_EQ(item->listItems.size(), 2u) << "gold and ruby";
        EXPECT_EQ(item->highlight->activeSelf(), i == 0) << i;
    }
    EXPECT_EQ(popup->listItems[0]->txtDay->text(), "Day 1");
    shoot("popup-daily-reward.png");

    // A chest not reached and a future day do nothing.
    popup->listChests[0]->Click();
    popup->listItems[1]->Click();
    EXPECT_FALSE(popup->IsClaiming());
    EXPECT_EQ(gameData->gold, 0);

    popup->listItems[0]->Click();
    run(0.5);
    EXPECT_TRUE(revealOpen());
    EXPECT_EQ(gameData->gold, 100);
    EXPECT_EQ(gameData->ruby, 1);
    // While the display is open the claim is tried again in two ways, by the slot and by the
    // direct call. Both must be ignored, or day 1 would be paid twice.
    popup->listItems[0]->Click();
    popup->ClaimDay(1);
    run(0.3);
    EXPECT_EQ(gameData->gold, 100) << "no second claim while the display is open";
    shoot("popup-daily-reward-claim.png");
    closeReveal();
    // By now the display is closed: the claim has been reported once, IsClaiming is false again,
    // and the slot has lost its highlight.
    EXPECT_EQ(eventDays("daily_reward_claim_daily"), std::vector<std::string>{"1"});
    EXPECT_FALSE(popup->IsClaiming());
    EXPECT_TRUE(DBHelper::IsDailyRewardClaimed(1));
    EXPECT_FALSE(popup->listItems[0]->highlight->activeSelf());
    // This click is refused because the day is stored as claimed, and no longer because a claim is
    // under way.
    popup->listItems[0]->Click();
    run(0.3);
    EXPECT_FALSE(revealOpen());
    EXPECT_EQ(gameData->gold, 100);
}

TEST_F(CalendarPopupsTest, DayElevenShowsTheNextBlocksChestsNoneReachedAndTheSecondWeek) {
    // Ten counted days with the last one yesterday make this visit day 11.
    data().daily_reward_total_day = 10;
    UserData::SetDataString("daily_reward_last_time", engine::Clock::Now().Date().AddDays(-1).ToSqlText());
    PopupDailyReward* popup = PopupDailyReward::getInstance();
    popup->Show();
    run(0.5);
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 11);
    // Day 11 is the first day of the second block, so the progress starts again at 1 and the chest
    // goals move to 12 through 20.
    EXPECT_EQ(popup->txtProgress->text(), "1/10");
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(popup->listChests[i]->goal_point, 12 + 2 * static_cast<int32_t>(i));
        EXPECT_FALSE(popup->listChests[i]->is_completed);
    }
    // Slots are laid out by week. Day 11 falls in the week of days 8 to 14, so the first slot
    // holds day 8. The labels run from 1 again in each week, which makes day 11 "Day 4".
    EXPECT_EQ(popup->listItems[0]->totalDay, 8);
    EXPECT_EQ(popup->listItems[3]->txtDay->text(), "Day 4");
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(popup->listItems[i]->highlight->activeSelf(), i <= 3) << "days 8 to 11 are open";

    // Day 10 reached every chest of its block: the one claimed shows open.
    data().daily_reward_total_day = 9;
    // Chest 4 is the second slot, since the goals are 2 + 2 * i. It is the only one expected to be
    // claimed and without a highlight.
    data().SetDailyRewardChest(4, true);
    UserData::SetDataString("daily_reward_last_time", engine::Clock::Now().Date().AddDays(-1).ToSqlText());
    popup->Show();
    run(0.2);
    EXPECT_EQ(popup->txtProgress->text(), "10/10");
    for (size_t i = 0; i < 5; ++i) {
        DailyRewardChest* chest = popup->listChests[i].get();
        EXPECT_TRUE(chest->is_completed);
        EXPECT_EQ(chest->is_claimed, i == 1);
        EXPECT_EQ(chest->highlight->activeSelf(), i != 1);
    }
    // The slot's goal is day 2 while the current day is 10. The claim is stored under the chest's
    // 2, but the event reports the 10.
    popup->listChests[0]->Click();
    run(0.5);
    EXPECT_EQ(gameData->ruby, 50);
    closeReveal();
    EXPECT_TRUE(DBHelper::IsDailyRewardChestClaimed(2));
    EXPECT_TRUE(popup->listChests[0]->is_claimed);
    EXPECT_EQ(eventDays("daily_reward_claim_chest"), std::vector<std::string>{"10"})
        << "the day count, not the chest";

    // A chest whose row is gone: the claim is refused and nothing follows.
    RecordList<DBDailyGift> kept;
    // Only the table changes. The popup is not shown again, so its last chest is still reached and
    // can be clicked, and the claim itself has to find that the row is missing.
    for (const auto& row : DBHelper::GetList<DBDailyGift>())
        if (row->type != "chest") kept.push_back(row);
    DBHelper::SaveConfigs(kept);
    popup->listChests[4]->Click();
    run(0.5);
    EXPECT_FALSE(revealOpen());
    EXPECT_FALSE(popup->IsClaiming());
    // A refused claim must leave no trace: no flag for chest 10, no ruby and no second event.
    // IsClaiming must also be false, or later clicks would be blocked.
    EXPECT_FALSE(DBHelper::IsDailyRewardChestClaimed(10));
    EXPECT_EQ(gameData->ruby, 50);
    EXPECT_EQ(eventDays("daily_reward_claim_chest").size(), 1u);
}

TEST_F(CalendarPopupsTest, TheRefreshTimeNeverGoesBelowZeroAndTheNewDayRebuildsTheSlots) {
    // Two minutes before midnight, so the text reads 2m without a seconds part.
    setLocalTime(23, 58, 0);
    PopupDailyReward* popup = PopupDailyReward::getInstance();
    popup->Show();
    run(0.2);
    EXPECT_EQ(popup->txtRefreshTime->text(), "Refresh time: 2m");
    // 120 seconds less 59 leaves 61, shown as 1m1s. The frames run afterwards give the popup time
    // to renew its text.
    clock->advanceSeconds(59);
    run(1.1);
    EXPECT_EQ(popup->txtRefreshTime->text(), "Refresh time: 1m1s");
    EXPECT_EQ(popup->listItems[0]->totalDay, 1);

    // 0.5 s left: 0, then the new day two seconds later.
    setLocalTime(23, 59, 59, 500);
    run(1.1);
    EXPECT_EQ(popup->txtRefreshTime->text(), "Refresh time: 0m");
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 1);
    // The clock is now 1.5 seconds past midnight. The open popup has to notice this by itself, as
    // Show is not called again: it counts day 2 and makes the second slot claimable.
    clock->advanceSeconds(2);
    run(2.1);
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 2);
    EXPECT_EQ(popup->txtCurrentDay->text(), "Current day: 2");
    EXPECT_TRUE(popup->listItems[1]->highlight->activeSelf());
    run(1.1);
    // Only the hours are compared. Just after midnight a little under 24 hours remain, so the
    // minutes and seconds depend on when the text was last renewed.
    EXPECT_NE(popup->txtRefreshTime->text().find("23h"), std::string::npos) << popup->txtRefreshTime->text();
}

// ---- the 7-day login ----

TEST_F(CalendarPopupsTest, TodaysRowIsClaimedTwoSecondsAfterShowingOnceEvenWhenTapped) {
    // The feature is unlocked before Show is called, and the assertion on activeSelf stops the
    // test early if the popup does not appear.
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Login7Day);
    data().login_7_days_total_day = 1;
    PopupLogin7Days* popup = PopupLogin7Days::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    run(0.6);
    ASSERT_EQ(popup->listItems.size(), 7u);
    LoginRewardItem* first = popup->listItems[0].get();
    ASSERT_TRUE(first->data);
    // The slot shows the gold only, while the claim further down pays the gold, the ruby and the
    // hero material of the row.
    EXPECT_EQ(first->data->reward.item_type, "gold") << "one icon: the first reward";
    EXPECT_EQ(first->txtDay->text(), "Day 1");
    EXPECT_EQ(first->txtCount->text(), "500");
    EXPECT_TRUE(first->highlight->activeSelf());
    EXPECT_FALSE(popup->listItems[1]->highlight->activeSelf()) << "day 2 is not reached";
    // The OK button stays hidden while today's reward is open and appears after the claim.
    EXPECT_FALSE(popup->btnOk->gameObject().activeSelf());
    shoot("popup-login-7-days.png");
    EXPECT_EQ(gameData->gold, 0);

    // The player's own tap lands first; the automatic click finds the day claimed.
    first->Click();
    run(0.7);
    EXPECT_TRUE(revealOpen());
    EXPECT_EQ(gameData->gold, 500);
    EXPECT_EQ(gameData->ruby, 20);
    EXPECT_EQ(gameData->data->hero_material, 3);
    // This passes the two-second mark while the reward display is still open. The automatic click
    // must not pay the day again, so the gold stays at 500.
    run(1.5);
    EXPECT_EQ(gameData->gold, 500);
    closeReveal();
    // The wait is repeated with the display closed, in case a late click was only being held back
    // by it.
    run(2.5);
    EXPECT_FALSE(revealOpen());
    EXPECT_EQ(gameData->gold, 500);
    EXPECT_TRUE(DBHelper::IsLogin7DaysRewardClaimed(1));
    EXPECT_TRUE(first->receive->activeSelf());
    EXPECT_TRUE(popup->btnOk->gameObject().activeSelf());
    for (const auto& event : sentanalytics::Events())
        EXPECT_EQ(event.name.find("login_7"), std::string::npos)
            << "the 7-day claim logs no event: " << event.name;
}

TEST_F(CalendarPopupsTest, WithoutATapTheDaysRowIsClaimedAtTwoSecondsAndAfterDaySevenItHides) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Login7Day);
    // Days 1 and 2 are left unclaimed to show that the automatic claim takes today's row and not
    // the first open one.
    data().login_7_days_total_day = 3;
    PopupLogin7Days* popup = PopupLogin7Days::getInstance();
    popup->Show();
    // 1.8 seconds is just short of the automatic click, so nothing may be paid yet.
    run(1.8);
    EXPECT_EQ(gameData->ruby, 0);
    run(1.0);  // the stamp lands half a second after the click
    // Day 3 pays 10 * 3 ruby. The gifts of the two earlier days would have added to it.
    EXPECT_EQ(gameData->ruby, 30);
    EXPECT_FALSE(DBHelper::IsLogin7DaysRewardClaimed(1)) << "only today's row";
    closeReveal();

    popup->ClickClose();
    run(0.6);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // The calendar has seven days. With the count at 8 there is no row for today, and Show leaves
    // the popup inactive.
    data().login_7_days_total_day = 8;
    popup->Show();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(CalendarPopupsTest, ClosingPlaysTheHideAnimationFirstThenRunsWhatFollowsOnce) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Login7Day);
    data().login_7_days_total_day = 2;
    PopupLogin7Days* popup = PopupLogin7Days::getInstance();
    int followed = 0;
    // Counting the calls, and not just noting that one came, shows whether a doubled close runs
    // the follow-up twice.
    popup->SetOnHidden([&] { ++followed; });
    popup->Show();
    run(0.5);
    // Two closes in a row, as from a quick double tap, before the hide animation has ended.
    popup->ClickClose();
    popup->ClickClose();
    run(0.1);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "the hide animation runs first";
    run(0.5);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(PopupLogin7Days::kTutorialPref, 0), 0) << "no tutorial started";
    // The automatic claim still comes due two seconds after showing, once.
    run(2.5);
    EXPECT_TRUE(DBHelper::IsLogin7DaysRewardClaimed(2));
    EXPECT_EQ(gameData->ruby, 20);
    closeReveal();
    EXPECT_EQ(followed, 1);

    // Shown again and removed: nothing follows.
    popup->SetOnHidden([&] { ++followed; });
    popup->Show();
    popup->RemovePopup();
    run(3.0);
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(PopupLogin7Days::Instance(), nullptr);
}

TEST_F(CalendarPopupsTest, TheLoginDayWaitsForTheServerClockThenAdvances) {
    gameserver::GameServerOptions options;
    // The server's clock is worked out on each call as the device's plus 24 hours, so the gap
    // stays exactly one day whenever the request arrives.
    options.clockMillis = [] { return engine::Clock::UtcNow().ToUnixMilliseconds() + 24LL * 3600 * 1000; };
    auto server = std::make_unique<gameserver::GameServer>(options);
    server->start();
    // The address has to be set before the API endpoint is updated, as the port is known only once
    // the server has started.
    ServerSettings::current().SERVER_LIVE = server->baseUrl();
    APIService::getInstance()->UpdateAPIEndpoint();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Login7Day);
    data().login_7_days_total_day = 1;
    // Day 1 is claimed and the last visit is stamped with the device's today. By the device's date
    // there is no new day, so only the server's time can bring one.
    data().SetLogin7DaysReward(1, true);
    UserData::SetDataString("login_7_days_reward_last_time", engine::Clock::Now().Date().ToSqlText());

    // The server is a day ahead, but the clock has not heard from it: no new day, and day 1 is claimed.
    EXPECT_FALSE(DBHelper::IsNewLogin7DaysDay());
    EXPECT_EQ(DBHelper::GetCurrentLogin7DaysRewardDay(), 1);
    EXPECT_TRUE(DBHelper::IsLogin7DaysRewardClaimed(DBHelper::GetCurrentLogin7DaysRewardDay()));

    // Each test asks the clock again (a read while unsynced starts a fetch); the first one after the
    // answer counts the day.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    bool counted = false;
    while (!counted && std::chrono::steady_clock::now() < limit) {
        // Waits briefly for work handed to the main thread, then runs one frame, so the loop
        // neither spins at full speed nor misses the answer.
        engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(5));
        run(1.0 / 60.0);
        // Asking is not a plain read: when the day is new, the call also counts it and stores the
        // date. That is why the loop keeps the result and does not ask a second time.
        counted = DBHelper::IsNewLogin7DaysDay();
        if (!counted) {
            EXPECT_EQ(DBHelper::GetCurrentLogin7DaysRewardDay(), 1);
        }
    }
    ASSERT_TRUE(counted);
    EXPECT_TRUE(MyTimeManager::getInstance()->m_IsSyncTimeWithServer);
    // The day was counted by the call that ended the loop, so asking again must not count it
    // twice.
    EXPECT_FALSE(DBHelper::IsNewLogin7DaysDay());
    EXPECT_EQ(DBHelper::GetCurrentLogin7DaysRewardDay(), 2);
    EXPECT_FALSE(DBHelper::IsLogin7DaysRewardClaimed(2));
    // The stored date is the server's, one day past the device's. Storing the device's date would
    // make the same day look new again.
    EXPECT_EQ(UserData::GetDataString("login_7_days_reward_last_time", ""),
              engine::Clock::Now().Date().AddDays(1).ToSqlText());
    engine.world().destroyAll();  // the client goes before its server
    server.reset();
    // The settings are shared by the whole process. They are put back so that a later test does
    // not call the address of a server that is gone.
    ServerSettings::current() = ServerSettings{};
}

}  // namespace
