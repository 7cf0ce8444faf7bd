// Covers which battle-pass season runs (enabled rows whose [start, end) holds the current UTC time), the
// counting of the player's drawn tasks, the claim marks and the token count with its report.
// The season check, task drawing and renewal, claim states, notices and texts are in
// BattlePassSeasonTest.cpp.
#include <gtest/gtest.h>

#include "game/database/GameRulesFixture.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/services/SentAnalytics.h"

namespace {

// Runs the battle-pass helpers against config rows saved to the database and a manual clock. The
// base fixture only builds season rows; the derived one adds a guest player and a season 2 whose
// task and level rows all carry that number, so moving the clock 30 days on leaves the same player
// with no running season. Tests put progress records straight into the player's maps, call the
// helpers and read the same shared records back. The pass starts locked, so a test that expects
// task points or tokens to count must unlock the feature first.
class BattlePassUtilsTest : public gamerules::GameRulesTest {
protected:
    // The number becomes both the row id and the season number, so the season a query returns
    // tells which row was chosen.
    static std::shared_ptr<DBBattlePassSeason> season(int32_t number, int32_t show, engine::DateTime start,
                                                      engine::DateTime end) {
        auto row = std::make_shared<DBBattlePassSeason>();
        row->id = number;
        row->season = number;
        row->show = show;
        row->start_date = start;
        row->end_date = end;
        return row;
    }
};

TEST_F(BattlePassUtilsTest, TheFirstEnabledSeasonHoldingNowRuns) {
    // With no season rows saved, the pair is false with season 0. This differs from the end of the
    // test, where rows exist but none runs.
    EXPECT_EQ(BattlePassUtils::GetRunningSeason(), std::pair(false, 0));
    // One reading of the clock dates all the rows, so season 3 starts exactly at the time the
    // query sees and checks that the start is included.
    const engine::DateTime now = engine::Clock::UtcNow();
    DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{
        season(1, 1, now.AddDays(-30), now.AddDays(-1)),  // ended
        season(2, 0, now.AddDays(-1), now.AddDays(20)),   // hidden
        season(3, 1, now, now.AddDays(20)),               // starts now
        season(4, 1, now.AddDays(-2), now.AddDays(5)),
    });
    // Seasons 3 and 4 both hold the current time. The earlier row wins, although season 4 started
    // two days sooner.
    EXPECT_EQ(BattlePassUtils::GetRunningSeason(), std::pair(true, 3));
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(1));
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(2));
    // Asked by number, an overlapping season also counts as running; row order matters only to
    // GetRunningSeason.
    EXPECT_TRUE(BattlePassUtils::IsSeasonRunning(4));
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(9));
    clock->setUtcNow(now.AddDays(20));  // the end is not part of a season
    // Now equals season 3's end, and season 4 ended fifteen days before. Callers have to read the
    // flag of the pair, since its number still names a row when nothing runs.
    EXPECT_FALSE(BattlePassUtils::IsSeasonRunning(3));
    EXPECT_EQ(BattlePassUtils::GetRunningSeason(), std::pair(false, 4)) << "the last row's season";
}

class BattlePassProgressTest : public BattlePassUtilsTest {
protected:
    void SetUp() override {
        BattlePassUtilsTest::SetUp();
        gameData = makeGuest("p1");
        const engine::DateTime now = engine::Clock::UtcNow();
        // The season has 20 days left, so the 30-day jumps in the tests land well past its end.
        auto running = season(2, 1, now.AddDays(-1), now.AddDays(20));
        running->name_code = "bp_s2";
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{running});
        // Rows 1 and 2 are two daily tasks with the same action, which sets up the first-row rule.
        // Row 3 spells its action in lower case and still counts for WatchAds, so actions match
        // without regard to case.
        DBHelper::SaveConfigs(
            RecordList<DBBattlePassTask>{task(1, "daily", "WatchAds", 3), task(2, "Daily", "WatchAds", 1),
                                         task(3, "weekly", "watchads", 2), task(4, "daily", "Login", 1)});
        // A level's token value is the total score that reaches it, not the step from the level
        // before: 12 points is level 2 here, and 30 is level 3.
        DBHelper::SaveConfigs(RecordList<DBBattlePassReward>{level(1, 0), level(2, 10), level(3, 30)});
    }
    static std::shared_ptr<DBBattlePassTask> task(int32_t id, const char* type, const char* action,
                                                  int32_t goal) {
        auto row = std::make_shared<DBBattlePassTask>();
        row->id = id;
        row->season = 2;
        row->quest_id = id;
        row->type = type;
        row->action = action;
        row->goal = goal;
        return row;
    }
    static std::shared_ptr<DBBattlePassReward> level(int32_t rewardId, int32_t token) {
        auto row = std::make_shared<DBBattlePassReward>();
        row->id = rewardId;
        row->season = 2;
        row->rewardId = rewardId;
        row->token = token;
        return row;
    }
    // Stands in for the task drawing by storing a record under "BpTask-" and the quest id. The map
    // shares the returned record, so a test sees Point and IsComplete change through it.
    std::shared_ptr<PlayerBattlePassTaskData> drawn(bool daily, int32_t questId) {
        auto record = std::make_shared<PlayerBattlePassTaskData>();
        record->QuestId = questId;
        (daily ? gameData->data->bp_daily_tasks : gameData->data->bp_weekly_task)
            ->set("BpTask-" + std::to_string(questId), record);
        return record;
    }
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(BattlePassProgressTest, TasksCountForTheFirstRowOfEachKindWhenDrawnForThePlayer) {
    auto second = drawn(true, 2);  // the first daily row (1) was not drawn: nothing counts
    auto weekly = drawn(false, 3);
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::WatchAds, 2);
    EXPECT_EQ(weekly->Point, 0) << "the battle pass is locked";

    gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
    // Daily and weekly tasks are looked up separately. The daily side stops at row 1, which has no
    // record, instead of moving on to row 2, while weekly row 3 takes one of the two points it
    // needs.
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::WatchAds, 1);
    EXPECT_EQ(second->Point, 0);
    EXPECT_EQ(weekly->Point, 1);
    EXPECT_EQ(weekly->IsComplete, 0);
    auto first = drawn(true, 1);
    // Row 1 now has a record and reaches its goal of 3 exactly. The weekly task goes from 1 to 4,
    // past its goal of 2, so points are not capped at the goal.
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::WatchAds, 3);
    EXPECT_EQ(first->Point, 3);
    EXPECT_EQ(first->IsComplete, 1);
    EXPECT_EQ(weekly->Point, 4);
    EXPECT_EQ(weekly->IsComplete, 1);

    clock->setUtcNow(engine::Clock::UtcNow().AddDays(30));
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::WatchAds, 3);
    EXPECT_EQ(first->Point, 3) << "no season runs";
}

TEST_F(BattlePassProgressTest, ClaimMarksAreSetOnTheRecordsThePlayerHas) {
    auto daily = drawn(true, 1);
    // The rows come back in id order, so rows[0] is task 1, which was drawn, and rows[1] is task
    // 2, which was not.
    const auto rows = DBHelper::GetList<DBBattlePassTask>();
    EXPECT_FALSE(BattlePassUtils::IsClaimQuest(*rows[0]));
    BattlePassUtils::SetClaimQuest(*rows[0]);
    EXPECT_EQ(daily->IsClaimed, 1);
    EXPECT_TRUE(BattlePassUtils::IsClaimQuest(*rows[0]));
    BattlePassUtils::SetClaimQuest(*rows[1]);  // not drawn: no record made
    EXPECT_FALSE(gameData->data->bp_daily_tasks->contains("BpTask-2"));
    EXPECT_FALSE(BattlePassUtils::IsClaimQuest(*rows[1]));
    clock->setUtcNow(engine::Clock::UtcNow().AddDays(30));
    EXPECT_FALSE(BattlePassUtils::IsClaimQuest(*rows[0])) << "no season runs";

    // The clock is still past the season's end, so the reward marks below are set and read with no
    // season running, unlike the task check above.
    const auto levels = DBHelper::GetList<DBBattlePassReward>();
    auto record = std::make_shared<PlayerBattlePassRewardData>();
    record->RewardId = 2;
    gameData->data->bp_rewards->set("BpReward-2", record);
    // Normal and Premium are separate marks on one record: claiming Premium leaves Normal open
    // until it is claimed itself.
    BattlePassUtils::SetClaimReward(*levels[1], BPRewardType::Premium);
    EXPECT_TRUE(BattlePassUtils::IsClaimReward(*levels[1], BPRewardType::Premium));
    EXPECT_FALSE(BattlePassUtils::IsClaimReward(*levels[1], BPRewardType::Normal));
    BattlePassUtils::SetClaimReward(*levels[1], BPRewardType::Normal);
    EXPECT_TRUE(BattlePassUtils::IsClaimReward(*levels[1], BPRewardType::Normal));
    // Level 1 has no record, so the claim is dropped without creating one.
    BattlePassUtils::SetClaimReward(*levels[0], BPRewardType::Normal);
    EXPECT_FALSE(BattlePassUtils::IsClaimReward(*levels[0], BPRewardType::Normal));
    EXPECT_FALSE(gameData->data->bp_rewards->contains("BpReward-1"));
    // A type value cast in from outside reads as unclaimed, even though both the Normal and
    // Premium marks of this record are set.
    EXPECT_FALSE(BattlePassUtils::IsClaimReward(*levels[1], static_cast<BPRewardType>(5)));
}

TEST_F(BattlePassProgressTest, TokensCountOnlyWhileUnlockedAndASeasonRunsAndAreReported) {
    DBHelper::IncreaseBPToken(gameData, 5, "shop", nullptr);
    EXPECT_EQ(gameData->data->bp_token, 0) << "locked";
    gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
    gameData->data->bp_token = 12;
    // The caller's map is extended in place: its own item_id stays first and the report's values
    // are added to it. The other calls show that a null map is accepted too.
    OrderedMap<std::string, std::string> custom{{"item_id", "pack"}};
    DBHelper::IncreaseBPToken(gameData, 20, "shop", &custom);
    EXPECT_EQ(gameData->data->bp_token, 32);
    // The level is the one held before the tokens arrive: 12 points is level 2, while the new
    // total of 32 would already pass level 3's 30. The score is the amount added and current_score
    // is the total afterwards.
    EXPECT_EQ(custom, (OrderedMap<std::string, std::string>{{"item_id", "pack"},
                                                            {"level", "2"},
                                                            {"season_id", "2"},
                                                            {"score", "20"},
                                                            {"current_score", "32"},
                                                            {"name_code", "bp_s2"}}));
    const auto sent = sentanalytics::Events();
    // The test must stop here on an empty list, because back() needs at least one event.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "battle_pass_add_score");
    EXPECT_EQ(sentanalytics::Param(sent.back(), "level"), "2");

    DBHelper::IncreaseBPToken(gameData, -2, "x", nullptr);
    EXPECT_EQ(gameData->data->bp_token, 30) << "a negative change lowers it";
    // The count is taken after the negative change, so the comparison at the end covers only the
    // zero change in a running season and the 7 tokens added after it.
    const size_t events = sentanalytics::Events().size();
    DBHelper::IncreaseBPToken(gameData, 0, "x", nullptr);
    clock->setUtcNow(engine::Clock::UtcNow().AddDays(30));
    DBHelper::IncreaseBPToken(gameData, 7, "x", nullptr);
    EXPECT_EQ(gameData->data->bp_token, 30) << "lost while no season runs";
    EXPECT_EQ(sentanalytics::Events().size(), events);
}

TEST_F(BattlePassProgressTest, TheLevelRowsFollowTheScoreInTokenOrder) {
    // Stored out of token order, read by rising token.
    RecordList<DBBattlePassReward> rows{level(3, 30), level(1, 5), level(2, 10)};
    // Ids follow the list position, so id 1 is level 3 at 30 and id 2 is level 1 at 5; neither ids
    // nor saved order match the token order. These rows take the place of the setup's, where level
    // 1 began at 0.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->id = static_cast<int32_t>(i) + 1;
    DBHelper::SaveConfigs(rows);
    // Level 2 is left without a record, to show later that updating the level creates none.
    for (int32_t listed : {1, 3}) {
        auto record = std::make_shared<PlayerBattlePassRewardData>();
        record->RewardId = listed;
        gameData->data->bp_rewards->set("BpReward-" + std::to_string(listed), record);
    }
    // Score 0 is below level 1's 5, so current and next both fall to level 1. Score 5 reaches
    // level 1 exactly, and 12 lies between 10 and 30. From 30 up there is no higher level, so next
    // stays at 3.
    struct Case {
        int32_t score, current, next;
    } cases[] = {{0, 1, 1}, {5, 1, 2}, {12, 2, 3}, {30, 3, 3}, {99, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        gameData->data->bp_token = c.score;
        ASSERT_TRUE(BattlePassUtils::GetCurrentReward());
        ASSERT_TRUE(BattlePassUtils::GetNextReward());
        EXPECT_EQ(BattlePassUtils::GetCurrentReward()->rewardId, c.current);
        EXPECT_EQ(BattlePassUtils::GetNextReward()->rewardId, c.next);
    }
    EXPECT_EQ(BattlePassUtils::GetBPMaxLevel(), 3);

    gameData->data->bp_token = 12;
    // This call does more than read: it stores the level on the player and marks the listed
    // records that the score has reached. At 12 points level 1 is complete and level 3 is not,
    // even though the loop above went up to 99.
    EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), 2);
    EXPECT_EQ(gameData->data->bp_current_level, 2);
    EXPECT_EQ(savedstate::entryOf(gameData->data->bp_rewards, "BpReward-1")->IsComplete, 1);
    EXPECT_EQ(savedstate::entryOf(gameData->data->bp_rewards, "BpReward-3")->IsComplete, 0);
    EXPECT_FALSE(gameData->data->bp_rewards->contains("BpReward-2")) << "an unlisted level gets no record";

    clock->setUtcNow(engine::Clock::UtcNow().AddDays(30));
    EXPECT_FALSE(BattlePassUtils::GetCurrentReward()) << "no season runs";
    EXPECT_FALSE(BattlePassUtils::GetNextReward());
    // Without a season both the current and the highest level fall back to 1, although the player
    // still holds 12 tokens.
    EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), 1);
    EXPECT_EQ(BattlePassUtils::GetBPMaxLevel(), 1);
}

}  // namespace
