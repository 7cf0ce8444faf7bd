// The daily counters on a real save with a manual clock: the reset on each new local date (also a date set
// back), the login, the gate of the daily missions and the score report.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/quests/QuestCounterFixture.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/services/SentAnalytics.h"

namespace {

// Reads the counters from the fixture's live game data by name, so each check sees what the record
// calls have just written.
class DailyQuestUtilsTest : public questcounters::QuestCounterTest {
protected:
    int32_t point(const char* counter) const { return gameData->data->GetDailyQuestPoint(counter); }
};

TEST_F(DailyQuestUtilsTest, TheFirstCheckResetsAndTheSameDayChangesNothingMore) {
    unlock();
    // Ten minutes before midnight, so that a step of twenty minutes further down crosses into the
    // next local date.
    at(2024, 3, 5, 23, 50);
    // The counter, the token and a quest state are all filled first, because the reset has to
    // clear each of the three.
    gameData->data->UpdateDailyQuestPoint("WatchAds", 4);
    gameData->data->daily_quest_record->daily_quest_token = 30;
    gameData->data->UpdatePlayerDailyQuest(state<PlayerDailyQuestModel>("dq_ads", 1, 1));

    EXPECT_TRUE(DailyQuestUtils::CheckAndResetDailyQuest()) << "a new player has no stored day";
    EXPECT_EQ(point("WatchAds"), 0);
    EXPECT_EQ(gameData->data->daily_quest_record->daily_quest_token, 0);
    EXPECT_TRUE(gameData->data->daily_quests_st->empty());
    // The stored day is the local midnight of the date, not the 23:50 at which the check ran.
    // Later checks compare dates and ignore the hour.
    EXPECT_EQ(stored("daily_quest_active"), "2024-03-05T00:00:00");
    // The login is recorded after the check. In the other order the reset would wipe it, as the
    // check past midnight does below.
    DailyQuestUtils::RecordLoginDailyQuest();
    EXPECT_EQ(point("Login"), 1);

    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::DefeatEnemy, 3);
    // The whole progress text is compared, so a second check on the same date may not alter any
    // part of it.
    const std::string before = progressText();
    EXPECT_FALSE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_EQ(progressText(), before);

    // Past midnight the kills count into the old day until the next check clears them.
    at(2024, 3, 6, 0, 10);
    DailyQuestUtils::RecordAddDailyQuest(gameData, DailyQuestVariable::DefeatEnemy, 2);
    // 3 kills from before midnight and 2 after it make 5, since recording does not look at the
    // date itself.
    EXPECT_EQ(point("DefeatEnemy"), 5);
    EXPECT_EQ(point("Login"), 1);
    EXPECT_TRUE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_EQ(point("DefeatEnemy"), 0);
    EXPECT_EQ(point("Login"), 0);
    EXPECT_EQ(stored("daily_quest_active"), "2024-03-06T00:00:00");
}

TEST_F(DailyQuestUtilsTest, AClockSetBackADayResetsNothingUntilALaterDay) {
    unlock();
    at(2024, 3, 6);
    ASSERT_TRUE(DailyQuestUtils::CheckAndResetDailyQuest());
    const std::string day = stored("daily_quest_active");
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::ClearStage, 4);
    // 5 March lies before the stored 6 March. Only a later date resets, so the 4 cleared stages
    // stay.
    at(2024, 3, 5, 23, 59);
    EXPECT_FALSE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_EQ(point("ClearStage"), 4);
    // The stored day must not follow the clock back. If it did, returning to 6 March would count
    // as a new day and reset the same date twice.
    EXPECT_EQ(stored("daily_quest_active"), day);
    at(2024, 3, 7);
    EXPECT_TRUE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_EQ(point("ClearStage"), 0);
}

TEST_F(DailyQuestUtilsTest, TheLoginIsSetToOneNeverAdded) {
    unlock();
    DailyQuestUtils::RecordLoginDailyQuest();
    DailyQuestUtils::RecordLoginDailyQuest();
    EXPECT_EQ(point("Login"), 1);
}

TEST_F(DailyQuestUtilsTest, ADayThatDoesNotReadBackResetsOnceAndIsLogged) {
    unlock();
    DBHelper::SetUserProperty("daily_quest_active", "garbage");
    gameData->data->UpdateDailyQuestPoint("OpenChest", 2);
    // The capture has to be in place before the first check, which is the one that meets the
    // unreadable day.
    const engine::log::Capture log;
    EXPECT_TRUE(DailyQuestUtils::CheckAndResetDailyQuest());
    // The first check replaced the bad text with today's date, so the following checks find a
    // readable day and neither reset nor log.
    EXPECT_FALSE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_FALSE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_EQ(point("OpenChest"), 0);
    EXPECT_EQ(log.count("does not read as a date"), 1u);
    EXPECT_EQ(stored("daily_quest_active"), "2024-03-05T00:00:00");
}

TEST_F(DailyQuestUtilsTest, CountersAddWithoutBoundAndNamesWithoutRowsStillCount) {
    unlock();
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::CompleteDailyQuests, 1);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::CompleteDailyQuests, 1000);
    EXPECT_EQ(point("CompleteDailyQuests"), 1001) << "no row counts it";
    // 1001 + 2147483647 does not fit into 32 bits. The counter stops at the maximum and does not
    // wrap to a negative number.
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::CompleteDailyQuests, INT32_MAX);
    EXPECT_EQ(point("CompleteDailyQuests"), INT32_MAX) << "held within the int range";
}

// The feature gate of all three families.
TEST_F(DailyQuestUtilsTest, BeforeTheDailyMissionsUnlockNoEventChangesTheProgressRecord) {
    // A goal of 1 makes this row sensitive: a single chest let through the gate would already
    // reach it.
    rows<DBGameAchievement>({{"ga_chest", "", "OpenChest", 1}});
    // unlock() is not called in this test, and the level is set before the snapshot so that the
    // snapshot includes the state the events run against.
    gameData->level = 9;
    const std::string before = progressText();
    const IngameNotificationCenter::Values bundle{{"quest_type", std::string("DefeatEnemy")}};
    DailyQuestUtils::RecordAddDailyQuest(gameData, DailyQuestVariable::DefeatEnemy, 1, &bundle);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 1);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, 10);
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::OpenChest, 10);
    WeeklyQuestUtils::RecordAddWeeklyQuest("OpenChest", 1);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::OpenChest, 10);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::SpentRuby, 300);
    GameAchievementUltis::RecordSetGameAchievement("UpgradeTalent", 4);
    GameAchievementUltis::RecordLevelEquipment(5);
    GameAchievementUltis::RecordAccLevel();
    GameAchievementUltis::RecordLoginGameAchievement();
    DailyQuestUtils::RecordLoginDailyQuest();
    // A locked check returns false even though no day is stored, the case that resets as soon as
    // the missions are open.
    EXPECT_FALSE(DailyQuestUtils::CheckAndResetDailyQuest());
    EXPECT_FALSE(WeeklyQuestUtils::CheckNewWeeklyQuest());
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    // While locked the login day reads 0. Once unlocked, a save without a start day reads 1.
    EXPECT_EQ(GameAchievementUltis::GetCurrentLoginGameAchievement(), 0);
    EXPECT_EQ(progressText(), before);
}

TEST_F(DailyQuestUtilsTest, TheScoreReportCarriesTheCounterAndItsGoal) {
    unlock();
    // Both rows count the same counter. At 3 the goal of 2 is already passed, so the report
    // carries the goal of 5.
    rows<DBDailyQuest>(
        {{"dq_ads_2", "DailyQuest", "WatchAds", 2}, {"dq_ads_5", "DailyQuest", "WatchAds", 5}});
    sentanalytics::Clear();
    gameData->data->UpdateDailyQuestPoint("WatchAds", 3);
    // The report only reads the counter: the score of 1 is sent as it is, and current_score stays
    // 3, not 4.
    DailyQuestUtils::LogTrackAddScore(DailyQuestVariable::WatchAds, 1);
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "daily_add_score");
    EXPECT_EQ(sentanalytics::Param(sent[0], "quest_type"), "WatchAds");
    EXPECT_EQ(sentanalytics::Param(sent[0], "score"), "1");
    EXPECT_EQ(sentanalytics::Param(sent[0], "current_score"), "3");
    EXPECT_EQ(sentanalytics::Param(sent[0], "quest_goal"), "5");

    // The earlier report is cleared first, otherwise it would be found by the check that recording
    // sends none.
    sentanalytics::Clear();
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 1);
    EXPECT_FALSE(sentanalytics::Logged("daily_add_score")) << "recording reports nothing";
}

}  // namespace
