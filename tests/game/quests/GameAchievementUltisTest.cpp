// The lifetime counters on a real save: sums and sets by enumerator and by name, the highest-value
// counters, the login count and the score report.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/quests/QuestCounterFixture.h"
#include "game/services/SentAnalytics.h"

namespace {

// Reads the lifetime counters by name from the live game data, so that calls by enumerator and by
// text can be checked against the same value.
class GameAchievementUltisTest : public questcounters::QuestCounterTest {
protected:
    int32_t point(const char* counter) const { return gameData->data->GetGameAchievementPoint(counter); }
};

TEST_F(GameAchievementUltisTest, EquipmentLevelHoldsTheHighestLevelAndReadsOneBeforeAnyUpgrade) {
    unlock();
    // Nothing is recorded yet: the counter starts from 1 and not from 0 as the others do.
    EXPECT_EQ(point("EquipmentLevel"), 1);
    GameAchievementUltis::RecordLevelEquipment(5);
    EXPECT_EQ(point("EquipmentLevel"), 5);
    // Level 3 is below the stored 5 and is ignored, so upgrading a second, weaker item does not
    // lower the counter.
    GameAchievementUltis::RecordLevelEquipment(3);
    EXPECT_EQ(point("EquipmentLevel"), 5);
}

TEST_F(GameAchievementUltisTest, CountersAddAndSetByEnumeratorOrByName) {
    unlock();
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::SpentRuby, 300);
    // The name reaches the same counter as the enumerator, so the two calls add up: 300 + 20 =
    // 320.
    GameAchievementUltis::RecordAddGameAchievement("SpentRuby", 20);
    EXPECT_EQ(point("SpentRuby"), 320);
    GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable::UpgradeTalent, 7);
    GameAchievementUltis::RecordSetGameAchievement("UpgradeTalent", 2);
    EXPECT_EQ(point("UpgradeTalent"), 2) << "a set may lower the counter";
    // A name that belongs to no known counter is accepted and counts from 0 under its own key.
    GameAchievementUltis::RecordAddGameAchievement("NoSuchCounter", 4);
    EXPECT_EQ(point("NoSuchCounter"), 4);
}

TEST_F(GameAchievementUltisTest, AccLevelFollowsThePlayersLevelUpwardsOnly) {
    unlock();
    gameData->level = 6;
    // The call takes no level and reads it from the game data, so the level has to be set first. A
    // later drop to 4 keeps the 6.
    GameAchievementUltis::RecordAccLevel();
    EXPECT_EQ(point("AccLevel"), 6);
    gameData->level = 4;
    GameAchievementUltis::RecordAccLevel();
    EXPECT_EQ(point("AccLevel"), 6);
}

TEST_F(GameAchievementUltisTest, TheLoginCountMarksDaysFromTheStoredStartDay) {
    unlock();
    at(2024, 3, 5);
    EXPECT_EQ(GameAchievementUltis::GetCurrentLoginGameAchievement(), 1) << "no start day: today";
    GameAchievementUltis::RecordLoginGameAchievement();
    // A second login on the same day marks the same day number again and adds nothing.
    GameAchievementUltis::RecordLoginGameAchievement();
    EXPECT_EQ(point("Login"), 1);

    // Moving the start to 1 March makes 5 March day 5: four days have passed and the first counts
    // as day 1.
    DBHelper::SetQuestActiveDay("game_achivement_active",
                                engine::DateTime(2024, 3, 1, 0, 0, 0, 0, engine::DateTimeKind::Local));
    EXPECT_EQ(GameAchievementUltis::GetCurrentLoginGameAchievement(), 5);
    GameAchievementUltis::RecordLoginGameAchievement();
    at(2024, 3, 7);
    GameAchievementUltis::RecordLoginGameAchievement();
    // The counter is the number of marked days, not the latest day number. The mark for day 1,
    // made before the start was moved, still counts.
    EXPECT_EQ(point("Login"), 3) << "days 1, 5 and 7";

    DBHelper::SetUserProperty("game_achivement_active", "garbage");
    const engine::log::Capture log;
    // A start day that does not read falls back to day 1, the same as a missing one, but leaves a
    // log line.
    EXPECT_EQ(GameAchievementUltis::GetCurrentLoginGameAchievement(), 1);
    EXPECT_TRUE(log.contains("does not read as a date"));
}

TEST_F(GameAchievementUltisTest, TheScoreReportCarriesTheCounterAndItsGoal) {
    unlock();
    rows<DBGameAchievement>({{"ga_chest_10", "", "OpenChest", 10}, {"ga_chest_50", "", "OpenChest", 50}});
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::OpenChest, 10);
    // Cleared after the recording, so the one event expected below can come only from the report
    // call.
    sentanalytics::Clear();
    GameAchievementUltis::LogTrackAddScore(GameAchievementVariable::OpenChest, 10);
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "achievement_add_score");
    // The score of 10 passed to the report is not added again, so current_score is 10 and not 20.
    // That meets the first row's goal, and the goal sent is the 50 of the second.
    EXPECT_EQ(sentanalytics::Param(sent[0], "current_score"), "10");
    EXPECT_EQ(sentanalytics::Param(sent[0], "quest_goal"), "50");
    EXPECT_TRUE(DBHelper::IsGameAchievementCompleted("ga_chest_10"));
    EXPECT_FALSE(DBHelper::IsGameAchievementCompleted("ga_chest_50"));
}

}  // namespace
