// Season lookups over the cached battle-pass season rows, task counting and the claim marks.
#include "game/liveops/BattlePassUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

std::shared_ptr<DBUserProperty> progress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data : nullptr;
}

template <class V>
V entry(const std::optional<OrderedMap<std::string, V>>& map, const std::string& key) {
    if (!map) return nullptr;
    const V* found = map->get(key);
    return found != nullptr ? *found : nullptr;
}

std::string taskKey(int32_t questId) {
    return "BpTask-" + std::to_string(questId);
}

// The player's record of a task of its kind; null for another kind or without one.
std::shared_ptr<PlayerBattlePassTaskData> taskRecord(DBUserProperty& data, const DBBattlePassTask& task) {
    if (task.IsDaily()) return entry(data.bp_daily_tasks, taskKey(task.quest_id));
    if (task.IsWeekly()) return entry(data.bp_weekly_task, taskKey(task.quest_id));
    return nullptr;
}

std::shared_ptr<PlayerBattlePassRewardData> rewardRecord(DBUserProperty& data,
                                                         const DBBattlePassReward& reward) {
    return entry(data.bp_rewards, "BpReward-" + std::to_string(reward.rewardId));
}

void recache() {
    if (auto gameData = DBHelper::GetGameData()) DBHelper::SaveGameData(gameData, false);
}

const UpCallInstall seasonRuns(FeatureUnlockCalls::BattlePassSeasonRuns,
                               [] { return BattlePassUtils::GetRunningSeason().first; });

}  // namespace

std::pair<bool, int32_t> BattlePassUtils::GetRunningSeason() {
    const auto running = DBBattlePassSeason::GetRunningSeason(DBHelper::GetList<DBBattlePassSeason>(),
                                                              engine::Clock::UtcNow());
    return running ? std::pair{true, running->season} : std::pair{false, 0};
}

bool BattlePassUtils::IsSeasonRunning(int32_t season) {
    const auto row = DBHelper::GetItemById<DBBattlePassSeason>(std::to_string(season));
    return row && row->IsRunning(engine::Clock::UtcNow());
}

void BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable variable, int32_t amount) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass)) return;
    const auto [running, season] = GetRunningSeason();
    const auto data = progress();
    if (!running || !data) return;
    std::shared_ptr<DBBattlePassTask> daily, weekly;
    for (const auto& row : DBHelper::GetList<DBBattlePassTask>()) {
        if (!row || row->season != season || !row->CountsFor(variable)) continue;
        if (!daily && row->IsDaily()) daily = row;
        if (!weekly && row->IsWeekly()) weekly = row;
    }
    for (const auto& row : {daily, weekly}) {
        if (!row) continue;
        const auto record = taskRecord(*data, *row);
        if (!record) continue;  // a task not drawn for the player is not counted
        const int64_t sum = int64_t{record->Point} + amount;
        record->Point = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                 std::numeric_limits<int32_t>::max()));
        record->IsComplete = record->Point >= row->goal ? 1 : 0;
    }
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_QUEST);
    recache();
}

bool BattlePassUtils::IsClaimQuest(const DBBattlePassTask& task) {
    const auto data = progress();
    if (!GetRunningSeason().first || !data) return false;
    const auto record = taskRecord(*data, task);
    return record && record->IsClaimed > 0;
}

void BattlePassUtils::SetClaimQuest(const DBBattlePassTask& task) {
    const auto data = progress();
    if (!data) return;
    if (const auto record = taskRecord(*data, task)) record->IsClaimed = 1;
    recache();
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

void BattlePassUtils::SetClaimReward(const DBBattlePassReward& reward, BPRewardType type) {
    const auto data = progress();
    if (!data) return;
    if (const auto record = rewardRecord(*data, reward)) {
        if (type == BPRewardType::Normal) record->IsNormalClaimed = 1;
        if (type == BPRewardType::Premium) record->IsPremiumClaimed = 1;
    }
    recache();
}

RecordList<DBBattlePassReward> BattlePassUtils::GetSeasonRewards() {
    RecordList<DBBattlePassReward> levels;
    const auto [running, season] = GetRunningSeason();
    if (!running) return levels;
    for (const auto& row : DBHelper::GetList<DBBattlePassReward>())
        if (row && row->season == season) levels.push_back(row);
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return a->token < b->token; });
    return levels;
}

namespace {

// The index of the level row holding `points` in rows sorted by token; -1 without rows.
int32_t currentIndex(const RecordList<DBBattlePassReward>& levels, int32_t points) {
    int32_t index = levels.empty() ? -1 : 0;
    for (size_t i = 0; i < levels.size() && levels[i]->token <= points; ++i)
        index = static_cast<int32_t>(i);
    return index;
}

int32_t points() {
    const auto data = progress();
    return data ? data->bp_token : 0;
}

}  // namespace

std::shared_ptr<DBBattlePassReward> BattlePassUtils::GetCurrentReward() {
    const auto levels = GetSeasonRewards();
    const int32_t index = currentIndex(levels, points());
    return index < 0 ? nullptr : levels[static_cast<size_t>(index)];
}

std::shared_ptr<DBBattlePassReward> BattlePassUtils::GetNextReward() {
    const auto levels = GetSeasonRewards();
    if (levels.empty()) return nullptr;
    const int32_t score = points();
    if (score < levels.front()->token) return levels.front();
    const size_t next = static_cast<size_t>(currentIndex(levels, score)) + 1;
    return levels[std::min(next, levels.size() - 1)];
}

int32_t BattlePassUtils::GetCurrentBPLevel() {
    const auto levels = GetSeasonRewards();
    const auto data = progress();
    const int32_t index = currentIndex(levels, data ? data->bp_token : 0);
    const int32_t level = index < 0 ? 1 : levels[static_cast<size_t>(index)]->rewardId;
    if (!data) return level;
    for (int32_t i = 0; i <= index; ++i)
        if (const auto record = rewardRecord(*data, *levels[static_cast<size_t>(i)])) record->IsComplete = 1;
    data->bp_current_level = level;
    return level;
}

int32_t BattlePassUtils::GetBPMaxLevel() {
    const auto levels = GetSeasonRewards();
    return levels.empty() ? 0 : levels.back()->rewardId;
}

bool BattlePassUtils::HasUnclaimReward() {
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return false;
    for (const auto& reward : GetSeasonRewards()) {
        if (!reward || reward->token > data->bp_token) continue;
        if (!IsClaimReward(*reward, BPRewardType::Normal)) return true;
        if (data->bp_purchase && !IsClaimReward(*reward, BPRewardType::Premium)) return true;
    }
    return false;
}

bool BattlePassUtils::HasUnclaimQuest() {
    const auto data = progress();
    if (!data || !GetRunningSeason().first) return false;
    for (const auto* tasks : {&data->bp_daily_tasks, &data->bp_weekly_task}) {
        if (!*tasks) continue;
        for (const auto& [key, task] : **tasks)
            if (task && task->IsComplete > 0 && task->IsClaimed == 0) return true;
    }
    return false;
}
