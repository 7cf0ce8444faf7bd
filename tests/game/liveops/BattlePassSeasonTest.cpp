// Covers the battle-pass season check (first reset, a later season's wipe, daily and weekly renewals), task
// drawing on the seeded gameplay stream, the set counter, the player's task list, the claim states of levels
// and tasks, the notices, the texts of time and progress, and the bypass price list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/core/EconomyRandom.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperBattlePass.h"

namespace {

// The tests share one pattern: save season, task and level rows, set the fixture's clock, run the
// season check, then read the player's saved state through data(). The rows have to be in place
// before the check, since the check draws tasks and builds level records from them.
class BattlePassSeasonTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("bp-player");
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
        // Starting an hour back puts the clock inside season 1 from the outset, on its day 0 and
        // in its week 0, so a check runs against a live season without the test moving the clock.
        start = engine::Clock::UtcNow().AddHours(-1);
        seasons({seasonRow(1, start, start.AddDays(28))});
    }

    // Builds one season row whose id equals its season number, so rows passed together need
    // different numbers. Nothing is saved here; the rows reach the database through seasons().
    static std::shared_ptr<DBBattlePassSeason> seasonRow(int32_t number, engine::DateTime from,
                                                         engine::DateTime to) {
        auto row = std::make_shared<DBBattlePassSeason>();
        row->id = number;
        row->season = number;
        row->show = 1;
        row->name_code = "s" + std::to_string(number);
        row->start_date = from;
        row->end_date = to;
        return row;
    }
    static void seasons(RecordList<DBBattlePassSeason> rows) { DBHelper::SaveConfigs(rows); }

    // `daily` daily and `weekly` weekly rows of each season: quest ids 1.. daily, 101.. weekly. The table
    // holds these rows alone.
    static void taskRows(int32_t season, int32_t daily, int32_t weekly, const char* action = "DefeatEnemy") {
        // The vector type has to be spelled out. A bare {season} would also initialise an int32_t,
        // which is the better match, and the call would come back to this overload without end.
        taskRows(std::vector<int32_t>{season}, daily, weekly, action);
    }
    static void taskRows(const std::vector<int32_t>& list, int32_t daily, int32_t weekly,
                         const char* action) {
        RecordList<DBBattlePassTask> rows;
        for (const int32_t season : list)
            seasonTaskRows(rows, season, daily, weekly, action);
        DBHelper::SaveConfigs(rows);
    }
    // Appends to `rows` without saving, so that several seasons can be gathered first and written
    // by one SaveConfigs call. With separate saves the later season would replace the earlier one.
    static void seasonTaskRows(RecordList<DBBattlePassTask>& rows, int32_t season, int32_t daily,
                               int32_t weekly, const char* action) {
        const auto add = [&](int32_t questId, const char* type) {
            auto row = std::make_shared<DBBattlePassTask>();
            // Quest ids repeat from season to season, so the season is folded into the row id:
            // weekly quest 101 of season 2 becomes 2101. This stays unique while quest ids are
            // below 1000.
            row->id = season * 1000 + questId;
            row->season = season;
            row->quest_id = questId;
            row->type = type;
            row->action = action;
            // A goal of 5 is what the progress tests count against: 2 points leave a task open, 6
            // or 7 complete it.
            row->goal = 5;
            ItemRewardDataConfig token;
            token.item_type = "bp_token";
            token.amount = 10;
            row->rewards = std::vector{token};
            rows.push_back(row);
        };
        for (int32_t i = 1; i <= daily; ++i)
            add(i, "daily");
        // Weekly ids start at 101, so a daily and a weekly task can't share an id as long as a
        // season has at most 100 daily rows.
        for (int32_t i = 1; i <= weekly; ++i)
            add(100 + i, "weekly");
    }

    // Builds one level row; `token` is the number of tokens at which the level is reached.
    // Switching off `normal` or `premium` leaves that reward list unset, which stands for a level
    // that pays nothing on that track.
    static std::shared_ptr<DBBattlePassReward> levelRow(int32_t season, int32_t rewardId, int32_t token,
                                                        bool normal = true, bool premium = true) {
        auto row = std::make_shared<DBBattlePassReward>();
        row->id = season * 100 + rewardId;
        row->season = season;
        row->rewardId = rewardId;
        row->token = token;
        ItemRewardDataConfig gold;
        gold.item_type = "gold";
        gold.amount = 50;
        if (normal) row->box_normal = std::vector{gold};
        if (premium) row->box_bp = std::vector{gold};
        return row;
    }

    // The live saved state, not a snapshot: tests change fields here before a call and read the
    // results here after it, without loading the player again.
    DBUserProperty& data() { return *gameData->data; }
    // Lists quest ids in the map's own order, which the tests compare with the order of drawing. A
    // map that was not set yields an empty list.
    static std::vector<int32_t> questIds(const TextKeyMap<std::shared_ptr<PlayerBattlePassTaskData>>& tasks) {
        std::vector<int32_t> ids;
        if (tasks)
            for (const auto& [key, record] : *tasks)
                ids.push_back(record->QuestId);
        return ids;
    }

    // The moment season 1 begins. Tests set the clock relative to it, so start plus 29 days is one
    // day past the end of the 28-day season.
    engine::DateTime start;
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(BattlePassSeasonTest, TheFirstCheckResetsToTheRunningSeasonAndDrawsTheTasks) {
    struct Case {
        // Rows on offer, then tasks expected. At most 3 daily and 2 weekly tasks are drawn, so 6
        // and 4 rows give 3 and 2, while 2 and 1 rows are all taken.
        int32_t dailyRows, weeklyRows;
        size_t daily, weekly;
    } cases[] = {{6, 4, 3, 2}, {2, 1, 2, 1}, {3, 2, 3, 2}, {0, 0, 0, 0}};
    DBHelper::SaveConfigs(RecordList<DBBattlePassReward>{levelRow(1, 1, 0), levelRow(1, 2, 100)});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dailyRows) + " daily rows");
        taskRows(1, c.dailyRows, c.weeklyRows);
        // Season 0 differs from the running season 1 and so forces a full reset. Without it the
        // later cases would still hold the tasks drawn in the first one.
        data().bp_season = 0;
        BattlePassUtils::CheckAndResetBattlePass();
        EXPECT_EQ(data().bp_season, 1);
        EXPECT_EQ(questIds(data().bp_daily_tasks).size(), c.daily);
        EXPECT_EQ(questIds(data().bp_weekly_task).size(), c.weekly);
        EXPECT_EQ(data().bp_rewards->size(), 2u);
        EXPECT_TRUE(data().bp_rewards->contains("BpReward-2"));
    }
    // Fewer rows than the count: all of them, in table order.
    taskRows(1, 2, 1);
    data().bp_season = 0;
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_EQ(questIds(data().bp_daily_tasks), (std::vector<int32_t>{1, 2}));
}

TEST_F(BattlePassSeasonTest, ExactlyAsManyRowsAsTasksAreAllDrawnInSeededRandomOrder) {
    taskRows(1, 3, 0);
    // The rows were saved with the type "daily"; asking for "DAILY" and getting all three shows
    // that the lookup ignores case.
    const auto rows = DBHelper::GetListDBBattlePassTaskForType(1, "DAILY");
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::vector<int32_t>> orders;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        engine::random().reseed(seed);
        std::vector<int32_t> expected;
        for (const auto& row : DBBattlePassTask::DrawTasks(rows, 3, EconomyRandom::Stream()))
            expected.push_back(row->quest_id);
        // Seeding again with the same value rewinds the stream, so the check repeats the draw made
        // just above. An extra random draw inside the check ahead of the daily tasks would shift
        // the order and could fail the comparison.
        engine::random().reseed(seed);
        data().bp_season = 0;
        BattlePassUtils::CheckAndResetBattlePass();
        const auto drawn = questIds(data().bp_daily_tasks);
        EXPECT_EQ(drawn, expected) << "seed " << seed;
        auto sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3}));
        orders.push_back(drawn);
    }
    // Sorting first brings equal orders together, because std::unique drops adjacent repeats
    // alone. More than one order must remain from the eight seeds.
    std::sort(orders.begin(), orders.end());
    EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1) << "the order is drawn";
}

TEST_F(BattlePassSeasonTest, ALaterSeasonWipesThePassTokensAndLevelAndAnEndedOneKeepsThem) {
    taskRows({1, 2}, 4, 3, "DefeatEnemy");
    DBHelper::SaveConfigs(
        RecordList<DBBattlePassReward>{levelRow(1, 1, 0), levelRow(1, 2, 100), levelRow(2, 1, 0)});
    BattlePassUtils::CheckAndResetBattlePass();
    data().bp_purchase = true;
    data().bp_token = 150;
    // 150 tokens pass the threshold of 100 for level 2, the highest level season 1 has.
    EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), 2);

    // Season 1 ends with no successor: nothing is reset and counters no longer count.
    clock->setUtcNow(start.AddDays(29));
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_TRUE(data().bp_purchase);
    EXPECT_EQ(data().bp_token, 150);
    // Copying the shared pointer keeps hold of this very record, so the check two lines down sees
    // whether the counter touched it after the season's end.
    const auto daily = data().bp_daily_tasks->begin()->second;
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 1);
    EXPECT_EQ(daily->Point, 0);
    EXPECT_EQ(BattlePassUtils::GetTimeRemainString(), "Season ended");

    // Season 2 is announced but starts later: the state moves to it and season 1's claims go.
    savedstate::entryOf(data().bp_rewards, "BpReward-1")->IsNormalClaimed = 1;
    seasons({seasonRow(1, start, start.AddDays(28)), seasonRow(2, start.AddDays(30), start.AddDays(56))});
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_EQ(data().bp_season, 2);
    EXPECT_TRUE(data().bp_rewards->empty());

    // Day 31 lies inside season 2, which began on day 30. The saved season number is already 2 by
    // now, yet this check still has to fill in the level records and tasks left out before the
    // start.
    clock->setUtcNow(start.AddDays(31));
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_EQ(data().bp_season, 2);
    ASSERT_TRUE(data().bp_rewards->contains("BpReward-1"));
    EXPECT_EQ(savedstate::entryOf(data().bp_rewards, "BpReward-1")->IsNormalClaimed, 0);
    EXPECT_FALSE(data().bp_purchase);
    EXPECT_EQ(data().bp_token, 0);
    EXPECT_EQ(data().bp_current_level, 0);
    EXPECT_EQ(data().bp_rewards->size(), 1u) << "the records of season 2's one level";
    // Season 2 has 4 daily and 3 weekly rows, so the limits of 3 and 2 apply here too.
    EXPECT_EQ(questIds(data().bp_daily_tasks).size(), 3u);
    EXPECT_EQ(questIds(data().bp_weekly_task).size(), 2u);
}

TEST_F(BattlePassSeasonTest, ANewSeasonDayRenewsOnlyTheDailyTasksAndANewWeekTheWeeklyOnes) {
    taskRows(1, 3, 2, "Login");  // as many rows as tasks: all are drawn
    BattlePassUtils::CheckAndResetBattlePass();
    // These look the record up afresh on each call, since a renewal puts a new record under the
    // same key. Comparing the result with the earlier one tells a renewal from a mere change of
    // points.
    const auto daily = [&] { return savedstate::entryOf(data().bp_daily_tasks, "BpTask-1"); };
    const auto weekly = [&] { return savedstate::entryOf(data().bp_weekly_task, "BpTask-101"); };
    const auto dailyBefore = daily();
    const auto weeklyBefore = weekly();
    ASSERT_TRUE(dailyBefore && weeklyBefore);
    // Any value other than 1 would do: the check records the login by setting the counter to 1,
    // where adding would give 5 and complete the task.
    weeklyBefore->Point = 4;
    BattlePassUtils::CheckAndResetBattlePass();  // the same day: nothing renews, the login is set
    EXPECT_EQ(daily(), dailyBefore);
    EXPECT_EQ(dailyBefore->Point, 1);
    EXPECT_EQ(dailyBefore->IsComplete, 0) << "goal 5";
    EXPECT_EQ(weeklyBefore->Point, 1) << "the login is set, not added";

    // One minute past the first full day of the season gives day 1 but still week 0, so the daily
    // records change and the weekly one stays.
    clock->setUtcNow(start.AddDays(1).AddMinutes(1));
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_EQ(data().bp_current_day, 1);
    ASSERT_TRUE(daily());
    EXPECT_NE(daily(), dailyBefore) << "fresh daily records";
    EXPECT_EQ(daily()->Point, 1) << "the login of the new day";
    EXPECT_EQ(weekly(), weeklyBefore);

    // Seven days and a minute after the start gives week 1, which replaces the weekly records.
    clock->setUtcNow(start.AddDays(7).AddMinutes(1));
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_EQ(data().bp_current_week, 1);
    EXPECT_NE(weekly(), weeklyBefore);

    // An emptied set is drawn again at the next check.
    data().bp_weekly_task->clear();
    BattlePassUtils::CheckAndResetBattlePass();
    EXPECT_EQ(data().bp_weekly_task->size(), 2u);
}

TEST_F(BattlePassSeasonTest, TheSetCounterCanDropACompleteTaskBackAndTheListKeepsDrawingOrder) {
    // Two daily rows are fewer than the three wanted, so they are taken in table order and the ids
    // below can be checked by position.
    taskRows(1, 2, 1, "ClearStage");
    BattlePassUtils::CheckAndResetBattlePass();
    // Adding 7 passes the goal of 5 and completes the task. Setting the counter to 2 afterwards
    // works completion out again from the new value instead of keeping the earlier result.
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::ClearStage, 7);
    const auto first = data().bp_daily_tasks->begin()->second;
    EXPECT_EQ(first->IsComplete, 1);
    BattlePassUtils::RecordSetBattlePassQuest(BattlePassQuestVariable::ClearStage, 2);
    EXPECT_EQ(first->Point, 2);
    EXPECT_EQ(first->IsComplete, 0);

    const auto tasks = BattlePassUtils::GetListPlayerBpTask();
    ASSERT_EQ(tasks.size(), 3u);
    // Daily tasks come first in the list, followed by the weekly ones.
    EXPECT_EQ(tasks[0].quest_id, 1);
    EXPECT_EQ(tasks[1].quest_id, 2);
    EXPECT_EQ(tasks[2].quest_id, 101);
    EXPECT_TRUE(tasks[2].IsWeekly());
    clock->setUtcNow(start.AddDays(40));
    EXPECT_TRUE(BattlePassUtils::GetListPlayerBpTask().empty()) << "no season runs";
}

TEST_F(BattlePassSeasonTest, LevelClaimStatesNeedTheirListTokensCompletionAndForPremiumThePass) {
    DBHelper::SaveConfigs(RecordList<DBBattlePassReward>{levelRow(1, 1, 0), levelRow(1, 2, 100),
                                                         levelRow(1, 3, 200, false, true)});
    BattlePassUtils::CheckAndResetBattlePass();
    const auto rows = DBHelper::GetListBPReward(1);
    struct Case {
        const char* what;
        // The tokens held are measured against the chosen row: index 1 is level 2 at 100 tokens,
        // index 2 is level 3 at 200 tokens with a premium list alone.
        int32_t token;
        bool bought, complete;
        size_t row;
        bool normal, premium;
    } cases[] = {
        {"reached, complete, no pass", 150, false, true, 1, true, false},
        {"reached, complete, pass", 150, true, true, 1, true, true},
        {"reached, not marked complete", 150, true, false, 1, false, false},
        {"below the threshold", 90, true, true, 1, false, false},
        {"no Normal list", 250, true, true, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data().bp_token = c.token;
        data().bp_purchase = c.bought;
        for (const auto& [key, record] : *data().bp_rewards) {
            record->IsComplete = c.complete ? 1 : 0;
            record->IsNormalClaimed = record->IsPremiumClaimed = 0;
        }
        // Being enabled depends on tokens alone, so 150 against 100 passes even in the case where
        // the record is not marked complete and neither track can be claimed.
        EXPECT_EQ(BattlePassUtils::OnEnableReward(*rows[c.row]), c.token >= rows[c.row]->token);
        EXPECT_EQ(BattlePassUtils::CanClaimNormal(*rows[c.row]), c.normal);
        EXPECT_EQ(BattlePassUtils::CanClaimPremium(*rows[c.row]), c.premium);
    }
    // Claimed tracks are no longer claimable, and a level the row does not pay raises no notice.
    data().bp_token = 250;
    data().bp_purchase = false;
    for (const auto& [key, record] : *data().bp_rewards)
        record->IsComplete = record->IsNormalClaimed = 1;
    EXPECT_FALSE(BattlePassUtils::CanClaimNormal(*rows[0]));
    EXPECT_FALSE(BattlePassUtils::HasUnclaimReward());
    // The premium rewards are all still unclaimed at this point. They raised no notice without the
    // pass, and buying it is the one change that brings the notice up.
    data().bp_purchase = true;
    EXPECT_TRUE(BattlePassUtils::HasUnclaimReward());
    for (const auto& [key, record] : *data().bp_rewards)
        record->IsPremiumClaimed = 1;
    EXPECT_FALSE(BattlePassUtils::HasUnclaimReward());
    savedstate::entryOf(data().bp_rewards, "BpReward-3")->IsNormalClaimed = 0;
    EXPECT_FALSE(BattlePassUtils::HasUnclaimReward()) << "level 3 pays no Normal reward to claim";
}

TEST_F(BattlePassSeasonTest, ACompleteWeeklyTaskWaitsForThePassAndProgressReadsUpToTheGoal) {
    taskRows(1, 1, 1);
    BattlePassUtils::CheckAndResetBattlePass();
    const auto tasks = BattlePassUtils::GetListPlayerBpTask();
    ASSERT_EQ(tasks.size(), 2u);
    // Both models were listed at 0 points and are not fetched again, yet the texts below follow
    // the counter: points are looked up in the saved state when asked for.
    const BattlePassTaskModel& daily = tasks[0];
    const BattlePassTaskModel& weekly = tasks[1];
    EXPECT_EQ(BattlePassUtils::GetTaskProgressString(&daily), "0/5");
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 2);
    EXPECT_EQ(BattlePassUtils::GetTaskProgressString(&daily), "2/5");
    EXPECT_FALSE(BattlePassUtils::CanClaimQuest(daily));
    // 2 and 4 add up to 6 on both tasks, as they share the action. The stored points keep the 6,
    // while the text stops at the goal and reads 5/5.
    BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 4);
    EXPECT_EQ(BattlePassUtils::GetTaskProgressString(&weekly), "Complete (5/5)");
    EXPECT_EQ(BattlePassUtils::GetQuestPoint(weekly), 6);
    EXPECT_TRUE(BattlePassUtils::CanClaimQuest(daily));
    EXPECT_FALSE(BattlePassUtils::CanClaimQuest(weekly)) << "weekly tasks need the pass";
    BattlePassUtils::SetClaimQuest(daily);
    EXPECT_FALSE(BattlePassUtils::CanClaimQuest(daily));
    EXPECT_FALSE(BattlePassUtils::HasUnclaimQuest())
        << "a complete weekly task raises no notice without the pass";
    data().bp_purchase = true;
    EXPECT_TRUE(BattlePassUtils::CanClaimQuest(weekly));
    EXPECT_TRUE(BattlePassUtils::HasUnclaimQuest());

    // A copy with its type changed, tried while the pass is owned and the real task is claimable,
    // so a refusal can come from the type alone. "monthly" belongs to neither task set and reads
    // as 0 points.
    BattlePassTaskModel other = weekly;
    other.type = "Weekly";
    EXPECT_EQ(BattlePassUtils::GetTaskProgressString(&other), "") << "the text needs the lower-case kind";
    other.type = "monthly";
    EXPECT_FALSE(BattlePassUtils::CanClaimQuest(other));
    EXPECT_EQ(BattlePassUtils::GetQuestPoint(other), 0);
    EXPECT_EQ(BattlePassUtils::GetTaskProgressString(nullptr), "");
}

TEST_F(BattlePassSeasonTest, TimeTextsCountToTheSeasonEndMidnightAndTheNextWeeklyRenewal) {
    // The season started at 10:00 UTC on day 0 and ends 9 days later at 10:00.
    const engine::DateTime from(2026, 3, 2, 10, 0, 0, 0, engine::DateTimeKind::Utc);
    seasons({seasonRow(1, from, from.AddDays(9))});
    // In the first case it is 12:00 on day 0. The season ends on day 9 at 10:00, 8 days 22 hours
    // away; midnight is 12 hours away; the weekly renewal on day 7 at 10:00 is 6 days 22 hours
    // away.
    struct Case {
        engine::DateTime now;
        const char* season;
        const char* daily;
        const char* weekly;
    } cases[] = {
        {from.AddHours(2), "8D 22h", "12h0m", "6D 22h"},
        // Week 1 renews at day 14, past the end: the countdown stops at the season's end.
        {from.AddDays(8).AddHours(23).AddMinutes(30), "30m", "14h30m", "30m"},
    };
    for (const auto& c : cases) {
        clock->setUtcNow(c.now);
        EXPECT_EQ(BattlePassUtils::GetTimeRemainString(), c.season);
        EXPECT_EQ(BattlePassUtils::GetDailyTaskTimeRemainString(), c.daily);
        EXPECT_EQ(BattlePassUtils::GetWeeklyTaskTimeRemainString(), c.weekly);
    }
    // The end is exclusive: at the exact end time the season already counts as over, and both task
    // countdowns become empty.
    clock->setUtcNow(from.AddDays(9));
    EXPECT_EQ(BattlePassUtils::GetTimeRemainString(), "Season ended");
    EXPECT_EQ(BattlePassUtils::GetDailyTaskTimeRemainString(), "");
    EXPECT_EQ(BattlePassUtils::GetWeeklyTaskTimeRemainString(), "");
}

TEST_F(BattlePassSeasonTest, TheDefaultBypassPricesClampTheirIndex) {
    struct Case {
        // Index 7 gets the same price as index 2, and -1 the same as 0, so an index outside the
        // list takes the nearest end.
        int32_t index, price;
    } cases[] = {{0, 100}, {2, 400}, {7, 400}, {-1, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(DBHelper::GetPriceBPByPass(c.index), c.price) << c.index;
}

TEST_F(BattlePassSeasonTest, AConfiguredPriceListIsParsedOnceWithUnreadablePartsAs0) {
    setConfig({{"bp_pass_price", "5, x,9"}});
    // The unreadable part becomes 0 and keeps its place, so 9 stays at index 2.
    EXPECT_EQ(DBHelper::GetBPPassPrice(), (std::vector<int32_t>{5, 0, 9}));
    setConfig({{"bp_pass_price", "1"}});
    // The list 5, 0, 9 from the first read still answers, giving 0 at index 1. Had the new setting
    // been read, the index would clamp to its one entry and give 1.
    EXPECT_EQ(DBHelper::GetPriceBPByPass(1), 0) << "kept for the process";
}

}  // namespace
