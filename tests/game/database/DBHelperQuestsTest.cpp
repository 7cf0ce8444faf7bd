// The quest and achievement families of the facade: goals, completion and claim state, the claimable
// notices, the tier shown, the time left and the stored days.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/database/DBHelperQuests.h"
#include "game/quests/QuestCounterFixture.h"

namespace {

using questcounters::RowSpec;

// Checks the quest and achievement answers of DBHelper against small tables filled by each test.
// Rows come in through the fixture, counters and claim records through gameData->data, and the
// facade then combines the two, so a result depends on table order, on the counter under the row's
// variable and on the stored state. The last two tests leave the quest rows aside and work on a
// set clock and on days stored as user properties.
class DBHelperQuestsTest : public questcounters::QuestCounterTest {};

TEST_F(DBHelperQuestsTest, TheGoalIsTheFirstRowAboveTheCounterElseTheLast) {
    // The chest row supplies the goal of 10, so rows are matched by their variable, whatever their
    // type.
    rows<DBDailyQuest>({{"dq_5", "DailyQuest", "DefeatEnemy", 5},
                        {"dq_chest", "DailyQuestChest", "DefeatEnemy", 10},
                        {"dq_ads", "DailyQuest", "WatchAds", 1},
                        {"dq_20", "DailyQuest", "DefeatEnemy", 20}});
    struct Case {
        int32_t counter;
        // A row must lie strictly above the counter: at 5 the row worth 5 is passed and the goal
        // becomes 10. At 20 and 25 no row lies above, so the last row's 20 stays.
        int32_t goal;
    } cases[] = {{0, 5}, {5, 10}, {7, 10}, {19, 20}, {20, 20}, {25, 20}};
    for (const Case& c : cases) {
        gameData->data->UpdateDailyQuestPoint("DefeatEnemy", c.counter);
        EXPECT_EQ(DBHelper::GetDailyQuestGoalPoint("DefeatEnemy"), c.goal) << "counter " << c.counter;
    }

    // The capture starts after the known variable was queried, so the line it finds belongs to the
    // unknown one, which gets the goal 0.
    const engine::log::Capture log;
    EXPECT_EQ(DBHelper::GetDailyQuestGoalPoint("ClearGoldRush"), 0);
    EXPECT_TRUE(log.contains("no row counts 'ClearGoldRush'"));
}

// The larger value stands first on purpose. At 7 the first row above is the one worth 20, which a
// search by value would also pick; at 30 none is above, and the last row gives 5, although 5 is
// below both the counter and the other goal.
TEST_F(DBHelperQuestsTest, TheGoalFollowsTableOrderNotValueOrder) {
    rows<DBWeeklyQuest>({{"wq_20", "WeeklyQuest", "OpenChest", 20}, {"wq_5", "WeeklyQuest", "OpenChest", 5}});
    gameData->data->UpdateWeeklyQuestPoint("OpenChest", 7);
    EXPECT_EQ(DBHelper::GetWeeklyQuestGoalPoint("OpenChest"), 20);
    gameData->data->UpdateWeeklyQuestPoint("OpenChest", 30);
    EXPECT_EQ(DBHelper::GetWeeklyQuestGoalPoint("OpenChest"), 5) << "the last row's value";
}

TEST_F(DBHelperQuestsTest, CompletionMarksTheStoredRecordOnceAndUnknownIdsAnswerFalse) {
    rows<DBDailyQuest>({{"dq_kill", "DailyQuest", "DefeatEnemy", 3}});
    gameData->data->UpdatePlayerDailyQuest(state<PlayerDailyQuestModel>("dq_kill", 0, 0));
    EXPECT_FALSE(DBHelper::IsDailyQuestCompleted("dq_kill"));
    // Asking about an unreached quest, with its counter at 0 of 3, must leave the stored flag
    // alone.
    EXPECT_EQ((*gameData->data->daily_quests_st->get("dq_kill"))->m_IsComplete, 0);

    gameData->data->UpdateDailyQuestPoint("DefeatEnemy", 3);
    EXPECT_TRUE(DBHelper::IsDailyQuestCompleted("dq_kill"));
    // The test never wrote this flag itself: once the counter stands at 3 of 3 and the query has
    // answered, the stored record carries it.
    EXPECT_EQ((*gameData->data->daily_quests_st->get("dq_kill"))->m_IsComplete, 1);
    // Completed and claimed are separate states; reaching the goal leaves the quest unclaimed
    // until a claimed record is stored.
    EXPECT_FALSE(DBHelper::IsDailyQuestClaim("dq_kill"));
    gameData->data->UpdatePlayerDailyQuest(state<PlayerDailyQuestModel>("dq_kill", 1, 1));
    EXPECT_TRUE(DBHelper::IsDailyQuestClaim("dq_kill"));

    const engine::log::Capture log;
    EXPECT_FALSE(DBHelper::IsDailyQuestCompleted("dq_gone"));
    EXPECT_FALSE(DBHelper::IsDailyQuestClaim("dq_gone"));
    EXPECT_FALSE(DBHelper::IsWeeklyQuestCompleted("dq_kill")) << "another family's id";
    // One line for each of the three failed lookups. The weekly one counts too, because dq_kill
    // exists in the daily table alone.
    EXPECT_EQ(log.count("no row has the quest id"), 3u);
}

TEST_F(DBHelperQuestsTest, TheQuestButtonReadsOrdinaryQuestsFirstAndBonusQuestsOnlyWhileNoneIsClaimable) {
    // The last two rows have the goal 0 and are reached from the start. The expected {false,
    // false} of the first case therefore shows that the button skips the chest type and compares
    // the type with regard to case.
    rows<DBDailyQuest>({{"dq_bonus", "DailyBonusQuest", "WatchAds", 2},
                        {"dq_stage", "DailyQuest", "ClearStage", 3},
                        {"dq_chest", "DailyQuestChest", "ClearStage", 0},
                        {"dq_lower", "dailyquest", "ClearStage", 0}});
    struct Case {
        const char* name;
        int32_t stages;
        int32_t ads;
        bool stageClaimed;
        // first follows the ordinary quest and second the bonus quest: 3 stages with 2 ads give
        // {true, true}, 3 stages with no ads give {true, false}.
        std::pair<bool, bool> result;
    } cases[] = {
        {"neither", 0, 0, false, {false, false}},
        {"only the bonus", 0, 2, false, {false, true}},
        {"both", 3, 2, false, {true, true}},
        {"the ordinary one alone", 3, 0, false, {true, false}},
        {"the ordinary one claimed", 3, 0, true, {false, false}},
    };
    for (const Case& c : cases) {
        // Replaces the stored records, so that no completion or claim from the case before affects
        // this one.
        gameData->data->daily_quests_st.emplace();
        gameData->data->UpdateDailyQuestPoint("ClearStage", c.stages);
        gameData->data->UpdateDailyQuestPoint("WatchAds", c.ads);
        if (c.stageClaimed)
            gameData->data->UpdatePlayerDailyQuest(state<PlayerDailyQuestModel>("dq_stage", 1, 1));
        EXPECT_EQ(DBHelper::HasQuestUnclaimed(), c.result) << c.name;
    }
    // With both counters at 0, only the rows with the goal 0 are reached, which separates the
    // button's query from the broader one below.
    gameData->data->UpdateDailyQuestPoint("ClearStage", 0);
    EXPECT_FALSE(DBHelper::HasQuestUnclaimed().first);
    EXPECT_TRUE(DBHelper::HasDailyQuestUnclaim()) << "the chest row at 0 counts here, whatever its type";
}

TEST_F(DBHelperQuestsTest, TheTierShownIsTheFirstUnclaimedAndTheLastOnceAllAreClaimed) {
    rows<DBGameAchievement>({{"ga_ruby", "", "SpentRuby", 100},
                             {"ga_chest_10", "", "OpenChest", 10},
                             {"ga_chest_50", "", "OpenChest", 50},
                             {"ga_chest_100", "", "OpenChest", 100}});
    gameData->data->UpdateGameAchievementPoint("OpenChest", 60);
    // The claim state decides, not the counter: 60 has passed both 10 and 50, yet the tier of 10
    // is shown until it is claimed.
    EXPECT_EQ(DBHelper::GetLowestGameAchievementByVariable("OpenChest")->questId, "ga_chest_10");
    EXPECT_TRUE(DBHelper::HasGameAchievementUnclaim());

    for (const char* id : {"ga_chest_10", "ga_chest_50"})
        gameData->data->UpdateGameAchievementModel(state<PlayerGameAchievementModel>(id, 1, 1));
    // With 10 and 50 claimed, the tier of 100 is shown, and the counter of 60 does not reach it.
    EXPECT_EQ(DBHelper::GetLowestGameAchievementByVariable("OpenChest")->questId, "ga_chest_100");
    EXPECT_FALSE(DBHelper::HasGameAchievementUnclaim()) << "the tier shown is not reached";

    gameData->data->UpdateGameAchievementPoint("OpenChest", 100);
    EXPECT_TRUE(DBHelper::HasGameAchievementUnclaim());
    gameData->data->UpdateGameAchievementModel(state<PlayerGameAchievementModel>("ga_chest_100", 1, 1));
    const auto shown = DBHelper::GetLowestGameAchievementByVariable("OpenChest");
    EXPECT_EQ(shown->questId, "ga_chest_100");
    EXPECT_TRUE(DBHelper::IsGameAchievementClaim("ga_chest_100")) << "shown as done";
    // The last tier stays on show after its claim, so the query must look at the claim as well as
    // at the reached goal.
    EXPECT_FALSE(DBHelper::HasGameAchievementUnclaim());
    EXPECT_EQ(DBHelper::GetGameAchievementGoalPoint("OpenChest"), 100);

    const engine::log::Capture log;
    EXPECT_EQ(DBHelper::GetLowestGameAchievementByVariable("KillBoss"), nullptr);
    EXPECT_TRUE(log.contains("no row counts 'KillBoss'"));
    EXPECT_EQ(DBHelper::GetListGameAchievement().size(), 4u);
    EXPECT_EQ(DBHelper::GetListGameAchievementByVariable("OpenChest").size(), 3u);
}

TEST_F(DBHelperQuestsTest, TheTimeLeftRunsToLocalMidnightAndToTheEndOfTheCycle) {
    at(2024, 4, 27, 18);
    // From 18:00 to midnight are 6 hours, or 21600 seconds.
    EXPECT_DOUBLE_EQ(DBHelper::GetDailyQuestTimeRemainInSeconds(), 6 * 3600.0);
    // A start ten days back is 17 April; seven days on, the cycle ended at midnight on 24 April.
    // That is 3 days and 18 hours before the set time, and the result goes negative instead of
    // stopping at 0.
    EXPECT_DOUBLE_EQ(DBHelper::GetWeeklyQuestTimeRemainInSeconds(), -(3 * 86400.0 + 18 * 3600.0))
        << "never started: ten days ago";

    DBHelper::SetQuestActiveDay(DBHelper::WEEKLY_QUEST_ACTIVE,
                                engine::DateTime(2024, 4, 27, 9, 30, 0, 0, engine::DateTimeKind::Local));
    // The cycle counts from the midnight that began 27 April, not from 9:30, and ends at midnight
    // on 4 May. Half an hour is left.
    at(2024, 5, 3, 23, 30);
    EXPECT_DOUBLE_EQ(DBHelper::GetWeeklyQuestTimeRemainInSeconds(), 1800.0);
}

TEST_F(DBHelperQuestsTest, StoredDaysAreInvariantTextsAndTextsThatDoNotReadBackCountAsNone) {
    DBHelper::SetQuestActiveDay("some_active",
                                engine::DateTime(2024, 3, 5, 21, 15, 0, 0, engine::DateTimeKind::Local));
    // The time of day is dropped before storing, so 21:15 becomes midnight of the same day.
    EXPECT_EQ(stored("some_active"), "2024-03-05T00:00:00");
    EXPECT_EQ(DBHelper::GetQuestActiveDay("some_active"),
              engine::DateTime(2024, 3, 5, 0, 0, 0, 0, engine::DateTimeKind::Unspecified));
    EXPECT_EQ(DBHelper::GetQuestActiveDay("never_set"), std::nullopt);

    struct Case {
        const char* text;
        std::optional<engine::DateTime> day;
    } cases[] = {
        {"2024-03-05 00:00:00", engine::DateTime(2024, 3, 5)},
        {"2024-03-04T23:00:00Z", engine::DateTime(2024, 3, 5)},  // 01:00 at +02:00
        {"garbage", std::nullopt},
        {"3/5/2024 12:00:00 AM", std::nullopt},
        {"2024-02-30T00:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        // Writes the text directly, past SetQuestActiveDay, to reach forms which that method would
        // not store.
        DBHelper::SetUserProperty("some_active", c.text);
        const engine::log::Capture log;
        EXPECT_EQ(DBHelper::GetQuestActiveDay("some_active"), c.day) << c.text;
        // A log line must appear exactly when no day comes back; the fresh capture in each pass
        // keeps the cases apart.
        EXPECT_EQ(log.contains("does not read as a date"), !c.day.has_value()) << c.text;
    }
}

}  // namespace
