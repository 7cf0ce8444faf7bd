// Covers the calendar day rules on a manual clock: the daily count by local date (same date, a new date,
// a date back, an unreadable stored date), the week and ten-day block arithmetic, the unclaimed test, the
// chest rows by day, and the weekly gift's day index and restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/player/UserData.h"

namespace {

// Steps a manual clock through local dates and checks how one guest's reward calendar moves.
// IsNewDailyReward is the call that advances it: it compares the stored last date with today, adds
// one day to the total and clears the day claims when a new week begins. The week and ten-day
// helpers work from day numbers, so a test either makes that call first or sets
// daily_reward_total_day by hand. The weekly gift stands apart and counts from the first day kept
// in its own record.
class DBHelperCalendarTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest("p1");
        RecordList<DBDailyGift> rows;
        const auto add = [&](const char* type, int32_t day) {
            auto row = std::make_shared<DBDailyGift>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            // The reward id joins type and day, as in "daily_1", so a test can tell which row a
            // lookup returned.
            row->reward_id = std::string(type) + "_" + std::to_string(day);
            row->type = type;
            row->day = day;
            rows.push_back(row);
        };
        for (int32_t day = 1; day <= 7; ++day)
            add("daily", day);
        // Chests sit on the even days of a ten-day block, so days 2, 4, 6, 8 and 10 have a row and
        // odd days have none.
        for (int32_t day = 2; day <= 10; day += 2)
            add("chest", day);
        add("Daily", 1);  // types match exactly
        DBHelper::SaveConfigs(rows);
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // Whole days are added, so the time of day stays as it was; a negative count sets the clock
    // back.
    void nextDate(int32_t days = 1) { clock->setUtcNow(clock->utcNow().AddDays(days)); }
    // The default text makes a key that was never written differ from one that holds an empty
    // string.
    static std::string stored(const char* key) { return UserData::GetDataString(key, std::string("<none>")); }
};

TEST_F(DBHelperCalendarTest, ANewPlayerCountsDayOneWithDayOneClaimableAndNoChestReached) {
    // Before the first check the count is 0 and nothing is open to claim, so the order of the
    // calls matters: IsNewDailyReward must come before the claim test.
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 0);
    EXPECT_FALSE(DBHelper::HasDailyRewardUnclaimed());
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 1);
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDayInWeek(), 1);
    EXPECT_FALSE(DBHelper::IsDailyRewardClaimed(1));
    EXPECT_EQ(DBHelper::GetDailyRewardChestBase(1), 0);
    EXPECT_LT(1, DBHelper::GetDailyRewardChestBase(1) + 2) << "the first chest is at day 2";
    EXPECT_TRUE(DBHelper::HasDailyRewardUnclaimed());
    // The first check writes both keys with the local date alone, without the time of day.
    const std::string today = engine::Clock::Now().Date().ToSqlText();
    EXPECT_EQ(stored("daily_reward_last_time"), today);
    EXPECT_EQ(stored("daily_reward_start_time"), today);
    EXPECT_EQ(DBHelper::GetDailyRewardStartTime(), engine::Clock::Now().Date());

    data().SetDailyReward(1, true);
    EXPECT_FALSE(DBHelper::HasDailyRewardUnclaimed());
    // The start date is written once.
    nextDate();
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(stored("daily_reward_start_time"), today);
}

TEST_F(DBHelperCalendarTest, ChecksCountOneDayPerLaterLocalDateAndNoneForAClockSetBack) {
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    EXPECT_FALSE(DBHelper::IsNewDailyReward()) << "the same date";
    clock->advanceSeconds(3600 * 9);  // 23:00 local, still the same date
    EXPECT_FALSE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 1);
    // This is 01:00 on the next date, only eleven hours after the first check: days go by local
    // date, not by 24 hours passed.
    clock->advanceSeconds(3600 * 2);  // past local midnight
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 2);
    // The stored date must stay at the later day. If it moved back with the clock, returning to
    // the day already counted would count it a second time.
    nextDate(-1);  // the device clock set back a day
    EXPECT_FALSE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 2);
    nextDate(1);  // the day already counted
    EXPECT_FALSE(DBHelper::IsNewDailyReward());
    nextDate(5);  // away five days: the next day, not five later
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    EXPECT_FALSE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 3);
}

TEST_F(DBHelperCalendarTest, AStoredDateThatDoesNotReadCountsADayOnceWithALogLine) {
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    // The texts are a plain word, a well-shaped date with month 13 and day 45, and a date in
    // another layout.
    for (const char* text : {"yesterday", "2024-13-45 00:00:00", "05/03/2024"}) {
        SCOPED_TRACE(text);
        const int32_t before = DBHelper::GetCurrentDailyRewardDay();
        // The clock does not move in this loop, so a readable date would add nothing. Each bad
        // text adds one day, taking the count from 1 to 4 over the three rounds.
        UserData::SetDataString("daily_reward_last_time", text);
        engine::log::Capture capture;
        EXPECT_TRUE(DBHelper::IsNewDailyReward());
        EXPECT_FALSE(DBHelper::IsNewDailyReward());
        EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), before + 1);
        // Only the first check logs, because it also replaces the bad text with today's date,
        // which the second check can read.
        EXPECT_EQ(capture.count("does not read"), 1u);
        EXPECT_EQ(stored("daily_reward_last_time"), engine::Clock::Now().Date().ToSqlText());
    }
}

TEST_F(DBHelperCalendarTest, ANewWeekClearsTheDayClaimsAndShowsItsSevenDays) {
    // No last date is stored yet, so the next check counts a day and takes the total from 7 to 8,
    // the first day of week two.
    data().daily_reward_total_day = 7;
    for (int32_t day = 1; day <= 7; ++day)
        data().SetDailyReward(day, true);
    data().SetDailyRewardChest(6, true);
    EXPECT_EQ(DBHelper::GetDailyRewardWeekStart(7), 1);
    EXPECT_TRUE(DBHelper::IsNewDailyReward());
    EXPECT_EQ(DBHelper::GetCurrentDailyRewardDay(), 8);
    EXPECT_EQ(DBHelper::GetDailyRewardWeekStart(8), 8);
    // Days 8 to 14 use the same seven marks as days 1 to 7. Marks left from the old week would
    // show rewards as claimed before their day came.
    for (int32_t day = 8; day <= 14; ++day)
        EXPECT_FALSE(DBHelper::IsDailyRewardClaimed(day)) << day;
    EXPECT_TRUE(DBHelper::IsDailyRewardChestClaimed(6)) << "chest claims stay";
    EXPECT_EQ(DBHelper::GetDailyRewardWeekStart(14), 8);
    EXPECT_EQ(DBHelper::GetDailyRewardWeekStart(15), 15);
    EXPECT_EQ(DBHelper::GetDailyRewardDayInWeek(14), 7);
    EXPECT_EQ(DBHelper::GetDailyRewardDayInWeek(8), 1);
}

TEST_F(DBHelperCalendarTest, TheTenDayBlockGivesTheChestsReachedAndTheBar) {
    // Days 10 and 20 close their block instead of opening the next: day 10 keeps base 0 with a
    // full bar of 10, and day 11 moves to base 10 with a bar of 1.
    struct Case {
        int32_t day;
        int32_t base;
        int32_t progress;
    } cases[] = {{1, 0, 1}, {10, 0, 10}, {11, 10, 1}, {20, 10, 10}, {23, 20, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(DBHelper::GetDailyRewardChestBase(c.day), c.base);
        EXPECT_EQ(DBHelper::GetDailyRewardBlockProgress(c.day), c.progress);
    }
    // Day 10: the five chests 2 to 10 are reached; each claimed in turn until none is left.
    data().daily_reward_total_day = 10;
    // Days 4 to 10 fall on week days 4, 5, 6, 7, 1, 2 and 3, so all seven day marks are set and
    // only chests can still be open.
    for (int32_t day = 4; day <= 10; ++day)
        data().SetDailyReward(DBHelper::GetDailyRewardDayInWeek(day), true);
    for (int32_t chest = 2; chest <= 10; chest += 2) {
        EXPECT_TRUE(DBHelper::HasDailyRewardUnclaimed()) << chest;
        data().SetDailyRewardChest(chest, true);
    }
    EXPECT_FALSE(DBHelper::HasDailyRewardUnclaimed());
    // Day 11: chests 12 to 20, none reached; only the day itself is open.
    data().daily_reward_total_day = 11;
    // Day 11 is the fourth day of week two (11 - 7), so mark 4 alone decides whether anything is
    // open.
    data().SetDailyReward(4, true);
    EXPECT_FALSE(DBHelper::HasDailyRewardUnclaimed());
    data().SetDailyReward(4, false);
    EXPECT_TRUE(DBHelper::HasDailyRewardUnclaimed());
}

TEST_F(DBHelperCalendarTest, ChestRowsAreFoundByDayModTenAndTypesMatchExactly) {
    // The chest day is the day modulo ten, with 0 read as 10: 20 and 0 both find row 10, 12 finds
    // row 2, and 13 gives 3, which has no chest.
    struct Case {
        int32_t day;
        int32_t rowDay;  // 0: none
    } cases[] = {{20, 10}, {13, 0}, {12, 2}, {2, 2}, {10, 10}, {0, 10}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const auto row = DBHelper::GetDBDailyRewardChestByDay(c.day);
        EXPECT_EQ(row ? row->day : 0, c.rowDay);
        if (row) {
            EXPECT_EQ(row->type, "chest");
        }
    }
    // The "Daily" row is not among the seven, since the type has to match in case as well.
    EXPECT_EQ(DBHelper::GetDailyGiftConfig("daily").size(), 7u);
    EXPECT_EQ(DBHelper::GetDailyGiftConfig("chest").size(), 5u);
    EXPECT_EQ(DBHelper::GetDailyGiftConfig("week").size(), 0u);
    // Daily rows repeat each week: day 15 is two full weeks plus one, so it uses the row of day 1.
    EXPECT_EQ(DBHelper::GetDBDailyRewardByDay(15)->reward_id, "daily_1");
}

TEST_F(DBHelperCalendarTest, TheWeeklyGiftCountsWholeLocalDaysFromItsFirstDayAndRestarts) {
    const auto record = DBHelper::GetPlayerDailyGift("week");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(DBHelper::GetWeeklyGiftDayIndex(*record), 0);
    // Eleven hours are enough to raise the index, because it compares local dates.
    clock->advanceSeconds(3600 * 11);  // 00:00 local the next day
    EXPECT_EQ(DBHelper::GetWeeklyGiftDayIndex(*record), 1);
    nextDate(6);
    // The index does not wrap after seven days; it goes on rising until the gift is restarted.
    EXPECT_EQ(DBHelper::GetWeeklyGiftDayIndex(*record), 7);
    // A mark is set first so that the restart has something to clear.
    record->check->set(3, 1);
    DBHelper::ResetWeeklyGift(*record);
    EXPECT_EQ(DBHelper::GetWeeklyGiftDayIndex(*record), 0);
    EXPECT_TRUE(record->check && record->check->empty());
    EXPECT_EQ(record->first_day, engine::Clock::Now().Date());
    EXPECT_EQ(record->last_day, engine::Clock::Now().Date());
    // The restart changes the record in place, so a reference held by a caller stays the player's
    // own record.
    EXPECT_EQ(DBHelper::GetGameData()->data->daily_gift, record);
    nextDate(-2);
    EXPECT_EQ(DBHelper::GetWeeklyGiftDayIndex(*record), -2) << "a clock before the first day";
}

}  // namespace
