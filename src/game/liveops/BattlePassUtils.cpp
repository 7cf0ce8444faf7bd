// The battle-pass rules over the cached season, level and task rows and the player's progress record.
#include "game/liveops/BattlePassUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/core/EconomyRandom.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/records/DBGameData.h"
#include "game/liveops/BattlePassCalls.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"

namespace {

using TaskMap = TextKeyMap<std::shared_ptr<PlayerBattlePassTaskData>>;

// The player's stored progress, fetched anew on each call; null when there is no game data or it
// holds no properties. The functions below change the returned record in place and then call
// recache.
std::shared_ptr<DBUserProperty> progress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data : nullptr;
}

// An absent map and a missing key both give null, so callers need a single test. V has to be a
// pointer type that can be made from nullptr.
template <class V>
V entry(const std::optional<OrderedMap<std::string, V>>& map, const std::string& key) {
    if (!map) return nullptr;
    const V* found = map->get(key);
    return found != nullptr ? *found : nullptr;
}

// Writing and looking up a task record both go through this key: quest 7 is held as "BpTask-7".
// Daily and weekly tasks lie in separate maps, so the same id in both does not clash.
std::string taskKey(int32_t questId) {
    return "BpTask-" + std::to_string(questId);
}

std::string rewardKey(int32_t rewardId) {
    return "BpReward-" + std::to_string(rewardId);
}

// The player's record of a task of its kind; null for another kind or without one.
std::shared_ptr<PlayerBattlePassTaskData> taskRecord(DBUserProperty& data, const DBBattlePassTask& task) {
    if (task.IsDaily()) return entry(data.bp_daily_tasks, taskKey(task.quest_id));
    if (task.IsWeekly()) return entry(data.bp_weekly_task, taskKey(task.quest_id));
    return nullptr;
}

// One record serves both the normal and the premium track of a level; each track has its own
// claimed flag on it.
std::shared_ptr<PlayerBattlePassRewardData> rewardRecord(DBUserProperty& data,
                                                         const DBBattlePassReward& reward) {
    return entry(data.bp_rewards, rewardKey(reward.rewardId));
}

void recache() {
    if (auto gameData = DBHelper::GetGameData()) DBHelper::SaveGameData(gameData, false);
}

bool hasList(const std::optional<std::vector<ItemRewardDataConfig>>& list) {
    return list && !list->empty();
}

std::shared_ptr<DBBattlePassSeason> runningSeasonRow() {
    return DBBattlePassSeason::GetRunningSeason(DBHelper::GetListBPSeasons(), engine::Clock::UtcNow());
}

// Clears the map (making it when absent) and fills it with fresh records of `count` rows drawn from the
// stored season's rows of the kind.
void drawTasks(TaskMap& tasks, const char* type, const char* countKey, int32_t defaultCount) {
    // Rows are picked by the season stored in the progress record, not by the running one, so
    // bp_season must be up to date before tasks are drawn.
    const auto data = progress();
    if (!data) return;
    if (!tasks) tasks.emplace();
    tasks->clear();
    const auto rows = DBHelper::GetListDBBattlePassTaskForType(data->bp_season, type);
    // The configured count comes with a fallback from the caller, 3 for daily and 2 for weekly
    // tasks.
    const int32_t count = DBHelper::GetConfigInt(countKey, defaultCount);
    for (const auto& row : DBBattlePassTask::DrawTasks(rows, count, EconomyRandom::Stream())) {
        auto record = std::make_shared<PlayerBattlePassTaskData>();
        record->QuestId = row->quest_id;
        tasks->set(taskKey(row->quest_id), record);
    }
    recache();
}

// Leaves an existing but empty map, also when there was none before.
void clearTasks(TaskMap& tasks) {
    if (!tasks) tasks.emplace();
    tasks->clear();
    recache();
}

// A missing map and an empty one count alike, so when a draw yielded no rows the next daily or
// weekly check draws again.
bool noTasksHeld(const TaskMap& tasks) {
    return !tasks || tasks->empty();
}

// Adds to, or sets, the points of the first daily and first weekly row of the running season counting the
// variable, on the records the player holds.
void recordQuest(BattlePassQuestVariable variable, int32_t value, bool add) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass)) return;
    const auto season = runningSeasonRow();
    const auto data = progress();
    if (!season || !data) return;
    const auto rows = DBHelper::GetListDBBattlePassTask(season->season);
    for (const bool daily : {true, false}) {
        // The same value goes to the daily and the weekly row, each looked up on its own, so one
        // event can advance two tasks.
        const auto row = DBBattlePassTask::FirstTaskFor(rows, season->season, daily, variable);
        if (!row) continue;
        const auto record = taskRecord(*data, *row);
        if (!record) continue;  // a task not drawn for the player is not counted
        // The sum is formed in 64 bits and clamped afterwards: 2147483647 plus 1 stays 2147483647
        // instead of overflowing.
        const int64_t sum = add ? int64_t{record->Point} + value : int64_t{value};
        record->Point = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                 std::numeric_limits<int32_t>::max()));
        // Completion is worked out anew from the points each time. With a goal of 5, adding 3 to 4
        // gives 7 and completes the task; setting the points to 2 afterwards makes it incomplete
        // again.
        record->IsComplete = record->Point >= row->goal ? 1 : 0;
    }
    // Posted after the records have changed, so an observer that reads them sees the new points.
    // Without a current world the post is skipped.
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_QUEST);
    BattlePassCalls::RefreshesHomeNotice.callIfAny();
    recache();
}

int32_t points() {
    const auto data = progress();
    return data ? data->bp_token : 0;
}

// The index of the level row holding `score` in rows sorted by token; -1 without rows.
int32_t currentIndex(const RecordList<DBBattlePassReward>& levels, int32_t score) {
    int32_t index = levels.empty() ? -1 : 0;
    for (size_t i = 0; i < levels.size() && levels[i]->token <= score; ++i)
        index = static_cast<int32_t>(i);
    return index;
}

// Part minutes are dropped, so 90.9 becomes 90, and an end already past gives 0. The cap is
// applied before the cast because converting a double beyond the int32_t range is undefined.
int32_t wholeMinutesUntil(const engine::DateTime& end) {
    const double minutes = (end - engine::Clock::UtcNow()).TotalMinutes();
    return minutes <= 0
               ? 0
               : static_cast<int32_t>(std::min(minutes, double{std::numeric_limits<int32_t>::max()}));
}

// Hands the feature-unlock code a way to ask whether a season runs, without that code calling this
// class directly.
const UpCallInstall seasonRuns(FeatureUnlockCalls::BattlePassSeasonRuns,
                               [] { return BattlePassUtils::GetRunningSeason().first; });

}  // namespace

// Both answers are worked out from the same rows and the same instant, so a season boundary cannot
// fall between them.
std::pair<bool, int32_t> BattlePassUtils::GetRunningSeason() {
    const auto rows = DBHelper::GetListBPSeasons();
    const engine::DateTime now = engine::Clock::UtcNow();
    return {DBBattlePassSeason::GetRunningSeason(rows, now) != nullptr,
            DBBattlePassSeason::GetCurrentSeasonNumber(rows, now)};
}

// Asks about one given season, whatever the player's stored season is; a season without a row is
// not running.
bool BattlePassUtils::IsSeasonRunning(int32_t season) {
    const auto row = DBHelper::GetBPSeason(season);
    return row && row->IsRunning(engine::Clock::UtcNow());
}

bool BattlePassUtils::IsPurchasedBP() {
    const auto data = progress();
    return data && data->bp_purchase;
}

// Brings the stored progress in line with the present season. A stored season of 3 when the
// current number is 4 resets everything; when the numbers match and the season runs, rewards,
// daily tasks and weekly tasks are each checked on their own, so points, purchase and claimed
// levels survive.
void BattlePassUtils::CheckAndResetBattlePass() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass)) return;
    auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    const auto [running, season] = GetRunningSeason();
    // A stored number below 1 means reset even when it equals the current number, so such a record
    // does not pass as up to date.
    if (gameData->data->bp_season < 1 || gameData->data->bp_season != season) {
        ResetBP(gameData, season);
    } else if (running) {
        CheckAndResetBpReward();
        CheckAndRestDailyTask();
        CheckAndResetWeeklyTask();
    }
    DBHelper::SaveGameData(gameData, false);
}

// Wipes purchase, points, level and level records, then rebuilds rewards and tasks. The three
// reset steps at the end fetch the record through progress(), so gameData is expected to be the
// stored game data.
void BattlePassUtils::ResetBP(const std::shared_ptr<DBGameData>& gameData, int32_t season) {
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    data.bp_purchase = false;
    data.bp_token = 0;
    // Has to be set before the task resets below, because drawTasks selects its rows by this
    // number.
    data.bp_season = season;
    // Zero lies below the lowest fallback level of 1, so the next GetCurrentBPLevel call sees a
    // rise and marks the levels reached as complete.
    data.bp_current_level = 0;
    // The old season's level records go with it, also when the new season has not started yet: its
    // levels share their keys, so kept records would read as the new season's claims.
    if (data.bp_rewards) data.bp_rewards->clear();
    ResetBPReward();
    ResetBPDailyTask();
    ResetBpWeeklyTask();
}

void BattlePassUtils::ForceResetBattlePass(const std::shared_ptr<DBGameData>& gameData, int32_t nowSeason) {
    ResetBP(gameData, nowSeason);
}

// Replaces the level records with one fresh, unclaimed record for each reward row of the running
// season. Without a running season the existing records stay as they are.
void BattlePassUtils::ResetBPReward() {
    const auto season = runningSeasonRow();
    const auto data = progress();
    if (!season || !data) return;
    if (!data->bp_rewards) data->bp_rewards.emplace();
    data->bp_rewards->clear();
    for (const auto& row : DBHelper::GetListBPReward(season->season)) {
        auto record = std::make_shared<PlayerBattlePassRewardData>();
        record->RewardId = row->rewardId;
        data->bp_rewards->set(rewardKey(row->rewardId), record);
    }
    recache();
}

void BattlePassUtils::CheckAndResetBpReward() {
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return;
    // Fills in records only when none are held; rebuilding a filled map would lose the claimed
    // flags.
    if (!data->bp_rewards || data->bp_rewards->empty()) ResetBPReward();
}

// Drops the held tasks with their points and claims, then draws new ones. It does not look at the
// stored day; CheckAndRestDailyTask decides when a redraw is due.
void BattlePassUtils::ResetBPDailyTask() {
    const auto data = progress();
    if (!data) return;
    clearTasks(data->bp_daily_tasks);
    ClearAndGenerateNewDailyTasks();
}

void BattlePassUtils::ResetBpWeeklyTask() {
    const auto data = progress();
    if (!data) return;
    clearTasks(data->bp_weekly_task);
    ClearAndGenerateNewWeeklyTasks();
}

// Redraws when the day index differs from the stored one, in either direction, or when no tasks
// are held. With day 4 stored, the first check on day 5 redraws and a second check that day keeps
// the tasks drawn.
void BattlePassUtils::CheckAndRestDailyTask() {
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return;
    const int32_t day = GetBattlePassCurrentDay();
    if (day != data->bp_current_day) {
        // The new day is stored along with the redraw; otherwise each later check would find a
        // difference and throw away the day's progress.
        data->bp_current_day = day;
        recache();
        ResetBPDailyTask();
    } else if (noTasksHeld(data->bp_daily_tasks)) {
        ResetBPDailyTask();
    }
    // Comes after the redraw so that it lands on today's records. Setting 1 instead of adding
    // keeps repeated checks on one day from counting as several logins.
    RecordSetBattlePassQuest(BattlePassQuestVariable::Login, 1);
}

// Follows the daily check but compares week numbers, so weekly tasks keep their points across the
// day changes within a week.
void BattlePassUtils::CheckAndResetWeeklyTask() {
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return;
    const int32_t week = GetBattlePassCurrentWeek();
    if (week != data->bp_current_week) {
        data->bp_current_week = week;
        recache();
        ResetBpWeeklyTask();
    } else if (noTasksHeld(data->bp_weekly_task)) {
        ResetBpWeeklyTask();
    }
}

void BattlePassUtils::ClearAndGenerateNewDailyTasks() {
    if (const auto data = progress()) drawTasks(data->bp_daily_tasks, "daily", "num_bp_daily_task", 3);
}

void BattlePassUtils::ClearAndGenerateNewWeeklyTasks() {
    if (const auto data = progress()) drawTasks(data->bp_weekly_task, "weekly", "num_bp_weekly_task", 2);
}

// Gives 0 when no season runs, which cannot be told from a real index of 0; the checks above
// therefore test for a running season first.
int32_t BattlePassUtils::GetBattlePassCurrentDay() {
    const auto season = runningSeasonRow();
    return season ? season->DayIndex(engine::Clock::UtcNow()) : 0;
}

int32_t BattlePassUtils::GetBattlePassCurrentWeek() {
    // Integer division groups the days by seven: day 6 is in week 0, day 7 and day 13 are in week
    // 1.
    return GetBattlePassCurrentDay() / 7;
}

// Adds to the points held, for things that are counted up; RecordSetBattlePassQuest overwrites
// them. Both do nothing while the feature is locked or no season runs.
void BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable variable, int32_t amount) {
    recordQuest(variable, amount, true);
}

void BattlePassUtils::RecordSetBattlePassQuest(BattlePassQuestVariable variable, int32_t point) {
    recordQuest(variable, point, false);
}

// Joins the drawn records with the task rows of the stored season, daily tasks first, then weekly.
// A record whose row is no longer among them is left out.
std::vector<BattlePassTaskModel> BattlePassUtils::GetListPlayerBpTask() {
    std::vector<BattlePassTaskModel> tasks;
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return tasks;
    const auto rows = DBHelper::GetListDBBattlePassTask(data->bp_season);
    const auto add = [&](const TaskMap& records, bool daily) {
        if (!records) return;
        for (const auto& [key, record] : *records) {
            if (!record) continue;
            // The kind is compared as well as the id, so a weekly row with the same quest id is
            // not taken for a daily record. The first match ends the search, which gives at most
            // one model per record.
            for (const auto& row : rows)
                if (row->quest_id == record->QuestId && (daily ? row->IsDaily() : row->IsWeekly())) {
                    tasks.push_back(BattlePassTaskModel::From(*row));
                    break;
                }
        }
    };
    add(data->bp_daily_tasks, true);
    add(data->bp_weekly_task, false);
    return tasks;
}

bool BattlePassUtils::IsClaimQuest(const DBBattlePassTask& task) {
    const auto data = progress();
    if (!GetRunningSeason().first || !data) return false;
    const auto record = taskRecord(*data, task);
    return record && record->IsClaimed > 0;
}

// Weekly tasks can be claimed only with the purchased pass, daily tasks without it. A task that
// was not drawn has no record and so cannot be claimed.
bool BattlePassUtils::CanClaimQuest(const DBBattlePassTask& task) {
    const auto data = progress();
    if (!GetRunningSeason().first || !data) return false;
    if (task.IsWeekly() && !data->bp_purchase) return false;
    const auto record = taskRecord(*data, task);
    return record && record->IsComplete > 0 && record->IsClaimed == 0;
}

int32_t BattlePassUtils::GetQuestPoint(const DBBattlePassTask& task) {
    const auto data = progress();
    if (!GetRunningSeason().first || !data) return 0;
    const auto record = taskRecord(*data, task);
    return record ? record->Point : 0;
}

// Sets the flag without testing completion or purchase and hands out no reward; CanClaimQuest
// holds those tests.
void BattlePassUtils::SetClaimQuest(const DBBattlePassTask& task) {
    const auto data = progress();
    if (!data) return;
    if (const auto record = taskRecord(*data, task)) record->IsClaimed = 1;
    recache();
}

// The level rows of the running season in ascending token order, as currentIndex requires. Rows
// with equal tokens keep their stored order, and without a running season the list is empty.
RecordList<DBBattlePassReward> BattlePassUtils::GetSeasonRewards() {
    const auto season = runningSeasonRow();
    if (!season) return {};
    RecordList<DBBattlePassReward> levels = DBHelper::GetListBPReward(season->season);
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a->token < b->token; });
    return levels;
}

// Below the first token this still gives the first row, so a result does not prove that its level
// has been reached; OnEnableReward compares the points.
std::shared_ptr<DBBattlePassReward> BattlePassUtils::GetCurrentReward() {
    const auto levels = GetSeasonRewards();
    const int32_t index = currentIndex(levels, points());
    return index < 0 ? nullptr : levels[static_cast<size_t>(index)];
}

std::shared_ptr<DBBattlePassReward> BattlePassUtils::GetNextReward() {
    const auto levels = GetSeasonRewards();
    if (levels.empty()) return nullptr;
    const int32_t score = points();
    // Needed because currentIndex gives 0 below the first token too, and stepping on from there
    // would skip the first row. With tokens 100, 200 and 300, a score of 50 gives the 100 row and
    // 100 gives the 200 row.
    if (score < levels.front()->token) return levels.front();
    const size_t next = static_cast<size_t>(currentIndex(levels, score)) + 1;
    // At the last level there is no further row, so the last one is returned again.
    return levels[std::min(next, levels.size() - 1)];
}

// More than a getter: when the level has risen it also marks level records complete and stores the
// new level. CanClaimNormal, CanClaimPremium and HasUnclaimReward rely on those marks, so it has
// to run after points are gained before they can see a new level.
int32_t BattlePassUtils::GetCurrentBPLevel() {
    const auto current = GetCurrentReward();
    const int32_t level = current ? current->rewardId : 1;
    const auto data = progress();
    // The stored level does not go down here, and an unchanged level skips the marking and the
    // save.
    if (!data || data->bp_current_level >= level) return level;
    // Marks everything up to the level, not just the newest: going from 2 to 5 completes records
    // 3, 4 and 5 in one pass. The comparison is by reward id, so ids are expected to rise with the
    // tokens.
    if (data->bp_rewards)
        for (const auto& [key, record] : *data->bp_rewards)
            if (record && record->RewardId <= level) record->IsComplete = 1;
    data->bp_current_level = level;
    recache();
    return level;
}

// Takes the id of the row with the highest token, which is the greatest id only while ids and
// tokens rise together.
int32_t BattlePassUtils::GetBPMaxLevel() {
    const auto levels = GetSeasonRewards();
    return levels.empty() ? 1 : levels.back()->rewardId;
}

bool BattlePassUtils::OnEnableReward(const DBBattlePassReward& reward) {
    return points() >= reward.token;
}

bool BattlePassUtils::IsClaimReward(const DBBattlePassReward& reward, BPRewardType type) {
    const auto data = progress();
    const auto record = data ? rewardRecord(*data, reward) : nullptr;
    if (!record) return false;
    switch (type) {
        case BPRewardType::Normal:
            return record->IsNormalClaimed > 0;
        case BPRewardType::Premium:
            return record->IsPremiumClaimed > 0;
    }
    return false;
}

// Requires a reward on the normal track, enough points, and a record that is complete and
// unclaimed. Points alone are not enough: the complete mark comes from GetCurrentBPLevel.
bool BattlePassUtils::CanClaimNormal(const DBBattlePassReward& reward) {
    const auto data = progress();
    if (!data || !hasList(reward.box_normal) || data->bp_token < reward.token) return false;
    const auto record = rewardRecord(*data, reward);
    return record && record->IsComplete > 0 && record->IsNormalClaimed == 0;
}

bool BattlePassUtils::CanClaimPremium(const DBBattlePassReward& reward) {
    const auto data = progress();
    if (!data || !hasList(reward.box_bp) || !data->bp_purchase || data->bp_token < reward.token) return false;
    const auto record = rewardRecord(*data, reward);
    return record && record->IsComplete > 0 && record->IsPremiumClaimed == 0;
}

// Marks one track and leaves the other, so the normal and premium rewards of a level are claimed
// separately. Paying the reward is not done here.
void BattlePassUtils::SetClaimReward(const DBBattlePassReward& reward, BPRewardType type) {
    const auto data = progress();
    if (!data) return;
    if (const auto record = rewardRecord(*data, reward)) {
        if (type == BPRewardType::Normal) record->IsNormalClaimed = 1;
        if (type == BPRewardType::Premium) record->IsPremiumClaimed = 1;
    }
    recache();
}

bool BattlePassUtils::HasUnclaimReward() {
    const auto data = progress();
    if (!data || !data->bp_rewards || !GetRunningSeason().first) return false;
    for (const auto& row : GetSeasonRewards()) {
        const auto record = rewardRecord(*data, *row);
        // Levels not yet marked complete are passed over even when the points would suffice.
        if (!record || record->IsComplete < 1) continue;
        // A track the row does not pay can never be claimed, so it raises no notice.
        if (hasList(row->box_normal) && record->IsNormalClaimed == 0) return true;
        if (data->bp_purchase && hasList(row->box_bp) && record->IsPremiumClaimed == 0) return true;
    }
    return false;
}

bool BattlePassUtils::HasUnclaimQuest() {
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return false;
    const auto unclaimed = [](const TaskMap& tasks) {
        if (!tasks) return false;
        for (const auto& [key, task] : *tasks)
            if (task && task->IsComplete >= 1 && task->IsClaimed == 0) return true;
        return false;
    };
    // Weekly tasks count only with the purchased pass, matching CanClaimQuest; otherwise the
    // notice would point at something that cannot be claimed.
    return unclaimed(data->bp_daily_tasks) || (data->bp_purchase && unclaimed(data->bp_weekly_task));
}

std::string BattlePassUtils::GetTimeRemainString() {
    const auto season = runningSeasonRow();
    if (!season)
        return LanguageUtils::GetLocalizeString("season_ended", "Season ended", LanguageCategory::BattlePass);
    return MyUtils::FormatTimeDayOrHour(wholeMinutesUntil(season->end_date));
}

std::string BattlePassUtils::GetDailyTaskTimeRemainString() {
    if (!runningSeasonRow()) return {};
    // Counts to the next UTC midnight: at 22:30 UTC that is 90 minutes.
    return MyUtils::FormatTimeMinutes(wholeMinutesUntil(engine::Clock::UtcNow().Date().AddDays(1)));
}

std::string BattlePassUtils::GetWeeklyTaskTimeRemainString() {
    const auto season = runningSeasonRow();
    if (!season) return {};
    const int32_t week = season->WeekIndex(engine::Clock::UtcNow());
    // The weekly renewal is counted from the season's start, not from the calendar week, and is
    // cut off at the season's end. In week 1 it falls 14 days after the start, or on day 12 if the
    // season ends then.
    const engine::DateTime renewal = std::min(season->start_date.AddDays(7.0 * (week + 1)), season->end_date);
    return MyUtils::FormatTimeDayOrHour(wholeMinutesUntil(renewal));
}

std::string BattlePassUtils::GetTaskProgressString(const DBBattlePassTask* task) {
    const auto data = progress();
    if (task == nullptr || !data || !GetRunningSeason().first) return {};
    if (task->type != "daily" && task->type != "weekly") return {};
    const auto record = taskRecord(*data, *task);
    if (!record) return {};
    // The points shown stop at the goal: 4 of 10 reads "4/10", while 12 points read "Complete
    // (10/10)".
    const std::string text =
        std::to_string(std::min(record->Point, task->goal)) + "/" + std::to_string(task->goal);
    return record->Point >= task->goal ? "Complete (" + text + ")" : text;
}
