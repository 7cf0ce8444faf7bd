// The weekly cycle on a real save with a manual clock: day numbers across a month's end, the day marks of
// the logins, a clock set back, the renewal through the daily login, and the chest count with its report.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestCounterFixture.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/services/SentAnalytics.h"

namespace {

// Each test drives the weekly quest calls against a save and a clock it sets by hand, then reads
// the outcome back from that save. The day number is the count of calendar days since the stored
// start date, plus one. CheckNewWeeklyQuest() starts a new cycle once that number has passed 7,
// which stores today's date and clears the points. RecordLoginWeeklyQuest() makes the same check
// first and counts a login only when no cycle was started by the call. So a test that needs a
// counted login first has to have a cycle running.
class WeeklyQuestUtilsTest : public questcounters::QuestCounterTest {
protected:
    // Reads the counter straight from the save, so the expectations do not depend on the
    // WeeklyQuestUtils calls under test.
    int32_t point(const std::string& counter) const { return gameData->data->GetWeeklyQuestPoint(counter); }
};

// With no start stored the day comes out as 11 (ten days ago, plus one). That is past 7, so the
// first login starts a cycle instead of being counted.
TEST_F(WeeklyQuestUtilsTest, TheFirstLoginStartsACycleAndTheNextOneCountsItsFirstDay) {
    unlock();
    at(2024, 4, 27, 9);
    EXPECT_EQ(WeeklyQuestUtils::GetCurrentWeeklyQuestDay(), 11) << "never started: ten days ago";
    // Points left from before the cycle: the 3 must be gone after the login below, which shows
    // that starting a cycle clears the counters.
    gameData->data->UpdateWeeklyQuestPoint("OpenChest", 3);
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    // The login is at nine in the morning, but the start is kept as midnight. Later day numbers
    // therefore change at midnight and not at the hour of the first login.
    EXPECT_EQ(stored("weekly_quest_active"), "2024-04-27T00:00:00");
    EXPECT_EQ(point("OpenChest"), 0);
    EXPECT_EQ(point("Login"), 0) << "the call that starts a cycle counts no login";
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    EXPECT_EQ(point("Day1"), 1);
    EXPECT_EQ(point("Login"), 1);
}

// The start is 27 April, so 30 April is 3 days on and gives 4, and 1 May is 4 days on and gives 5.
// Subtracting days of the month would go wrong at that step.
TEST_F(WeeklyQuestUtilsTest, DaysCountAcrossTheMonthsEndAndDayEightStartsANewCycle) {
    unlock();
    at(2024, 4, 27);
    ASSERT_TRUE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    struct Case {
        int month, day, number;
    } cases[] = {{4, 27, 1}, {4, 30, 4}, {5, 1, 5}, {5, 3, 7}, {5, 4, 8}};
    for (const Case& c : cases) {
        // One minute before midnight is the latest moment of the day, and it must still give that
        // day's own number.
        at(2024, c.month, c.day, 23, 59);
        EXPECT_EQ(WeeklyQuestUtils::GetCurrentWeeklyQuestDay(), c.number) << c.month << "-" << c.day;
    }
    // The two checks are two minutes apart on either side of midnight: day 7 keeps the cycle, day
    // 8 replaces it and becomes day 1 of the next.
    at(2024, 5, 3, 23, 59);
    EXPECT_FALSE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    at(2024, 5, 4, 0, 1);
    EXPECT_TRUE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    EXPECT_EQ(stored("weekly_quest_active"), "2024-05-04T00:00:00");
    EXPECT_EQ(WeeklyQuestUtils::GetCurrentWeeklyQuestDay(), 1);
}

// Login counts days and not calls: the second login on 1 May changes neither Login nor Day5.
TEST_F(WeeklyQuestUtilsTest, LoginsOnDaysOneTwoAndFiveGiveThreeAndAClockSetBackLeavesThem) {
    unlock();
    at(2024, 4, 27);
    ASSERT_TRUE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    for (int day : {27, 28}) {
        at(2024, 4, day);
        WeeklyQuestUtils::RecordLoginWeeklyQuest();
    }
    at(2024, 5, 1, 8);
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    at(2024, 5, 1, 20);
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    EXPECT_EQ(point("Login"), 3);
    EXPECT_EQ(point("Day5"), 1);

    // One day before the start gives number 0. This is not past 7, so no cycle is started and the
    // stored date stays. The day still gets its own mark, Day0, but Login is left at 3.
    at(2024, 4, 26);
    EXPECT_EQ(WeeklyQuestUtils::GetCurrentWeeklyQuestDay(), 0);
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    EXPECT_EQ(point("Day0"), 1);
    EXPECT_EQ(point("Login"), 3) << "only days 1 to 7 count";
    EXPECT_EQ(stored("weekly_quest_active"), "2024-04-27T00:00:00");
}

// Goes only through the daily login, which has to pass the call on to the weekly cycle. As with
// the weekly call, the first login starts the cycle and the second is the one counted.
TEST_F(WeeklyQuestUtilsTest, TheDailyLoginRenewsTheCycleSevenDaysLater) {
    unlock();
    rows<DBWeeklyQuest>({{"wq_chest", "WeeklyQuest", "OpenChest", 5}});
    at(2024, 4, 27);
    DailyQuestUtils::RecordLoginDailyQuest();
    DailyQuestUtils::RecordLoginDailyQuest();
    EXPECT_EQ(point("Login"), 1);
    // Fills everything a renewal has to clear: the chest points, the claimed state of the quest
    // and the weekly tokens.
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::OpenChest, 5);
    gameData->data->UpdatePlayerWeeklyQuest(state<PlayerWeeklyQuestModel>("wq_chest", 1, 1));
    gameData->data->weekly_quest_record->weekly_quest_token = 40;
    // Confirms the claim was stored; without this the later check that it is gone would pass even
    // if nothing had been saved.
    EXPECT_TRUE(DBHelper::IsWeeklyQuestClaim("wq_chest"));

    // 27 April plus seven days is day 8, so this login renews the cycle and, like the very first
    // one, is not counted itself.
    at(2024, 5, 4, 10);
    DailyQuestUtils::RecordLoginDailyQuest();
    EXPECT_EQ(stored("weekly_quest_active"), "2024-05-04T00:00:00");
    EXPECT_EQ(point("OpenChest"), 0);
    EXPECT_EQ(point("Login"), 0);
    EXPECT_EQ(gameData->data->weekly_quest_record->weekly_quest_token, 0);
    EXPECT_FALSE(DBHelper::IsWeeklyQuestClaim("wq_chest")) << "claimable again in the new cycle";
    DailyQuestUtils::RecordLoginDailyQuest();
    EXPECT_EQ(point("Login"), 1);
    // Ten hours into a cycle of seven days that began at midnight leaves 6 days and 14 hours, so
    // the lower bound of six days has room to spare.
    EXPECT_GT(DBHelper::GetWeeklyQuestTimeRemainInSeconds(), 6 * 86400.0);
}

// Two quests share the OpenChest counter, with goals 5 and 20. One call with 10 must give one
// event and not one for each chest or quest. The total of 10 has passed the first goal, and the
// goal reported is 20.
TEST_F(WeeklyQuestUtilsTest, TenChestsAtOnceAddTenAndReportOnce) {
    unlock();
    rows<DBWeeklyQuest>(
        {{"wq_chest", "WeeklyQuest", "OpenChest", 5}, {"wq_chest_20", "WeeklyQuest", "OpenChest", 20}});
    // Drops whatever was sent while the test was being set up, so that the size check counts the
    // next call alone.
    sentanalytics::Clear();
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::OpenChest, 10);
    EXPECT_EQ(point("OpenChest"), 10);
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "weekly_add_score");
    EXPECT_EQ(sentanalytics::Param(sent[0], "quest_type"), "OpenChest");
    EXPECT_EQ(sentanalytics::Param(sent[0], "score"), "10");
    // The score is the amount added and current_score the total after it; they are equal here
    // because the counter started at 0.
    EXPECT_EQ(sentanalytics::Param(sent[0], "current_score"), "10");
    EXPECT_EQ(sentanalytics::Param(sent[0], "quest_goal"), "20");

    // Emptied again, otherwise the event from the ten chests would still be listed below.
    sentanalytics::Clear();
    WeeklyQuestUtils::RecordAddWeeklyQuest("OpenChest", 1);
    EXPECT_EQ(point("OpenChest"), 11);
    EXPECT_TRUE(sentanalytics::Events().empty()) << "the form by name reports nothing";
}

// The unreadable date must be replaced by the first check. If it stayed, each later check would
// start yet another cycle and wipe the points again.
TEST_F(WeeklyQuestUtilsTest, AStartDayThatDoesNotReadBackStartsOneCycle) {
    unlock();
    DBHelper::SetUserProperty("weekly_quest_active", "garbage");
    gameData->data->UpdateWeeklyQuestPoint("OpenChest", 2);
    // Must exist before the checks, since it is their log lines that are counted. One line for two
    // calls means the second read a proper date.
    const engine::log::Capture log;
    EXPECT_TRUE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    EXPECT_FALSE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    EXPECT_EQ(point("OpenChest"), 0);
    EXPECT_EQ(log.count("does not read as a date"), 1u);
}

}  // namespace
