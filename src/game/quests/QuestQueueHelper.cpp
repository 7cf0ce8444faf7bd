// Quest-line rows through the record cache, and the progress a step starts with.
#include "game/quests/QuestQueueHelper.h"

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/ProgressCalls.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestQueueType.h"

namespace {

const UpCallInstall questQueueProgress(ProgressCalls::QuestQueueProgress,
                                       [](const std::shared_ptr<DBQuestQueue>& row) {
                                           return DBHelper::LoadCurrentProgressQuestQueue(row, nullptr);
                                       });

}  // namespace

namespace DBHelper {

std::shared_ptr<DBQuestQueue> GetCurrentDBQuestQueue() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    auto& state = gameData->data->quest_queue;
    if (state && state->current_quest_index > 0) return GetDBQuestQueueByIndex(state->current_quest_index);
    auto first = GetDBQuestQueueByIndex(1);
    if (!first) return nullptr;
    state = std::make_shared<QuestQueueData>();
    state->type = EnumFromName<QuestQueueType>(first->quest_type.value_or("")).value_or(QuestQueueType::None);
    state->current_quest_index = first->index;
    state->current_progress = 0;
    state->quest_goal = first->goal;
    return first;
}

namespace {

int32_t upgradeLevel(const DBUserProperty& data, QuestQueueType type) {
    switch (type) {
        case QuestQueueType::EnhanceATK:
            return data.GetMainUpgradeLevel(HeroMainStat::ATK);
        case QuestQueueType::EnhanceHP:
            return data.GetMainUpgradeLevel(HeroMainStat::HP);
        case QuestQueueType::EnhanceASPD:
            return data.GetMainUpgradeLevel(HeroMainStat::ASPD);
        case QuestQueueType::EnhanceCriticalHitChance:
            return data.GetMainUpgradeLevel(HeroMainStat::CritChance);
        case QuestQueueType::EnhanceCriticalHitDamage:
            return data.GetMainUpgradeLevel(HeroMainStat::CritDmg);
        case QuestQueueType::EnhanceHPReco:
            return data.GetMainUpgradeLevel(HeroMainStat::HPRecovery);
        case QuestQueueType::EnhanceDoubleShot:
            return data.GetMainUpgradeLevel(HeroMainStat::DoubleShotChance);
        case QuestQueueType::EnhanceTripleShot:
            return data.GetMainUpgradeLevel(HeroMainStat::TripleShotChance);
        default:
            return -1;
    }
}

int32_t dungeonCleared(const DBUserProperty& data, const DBQuestQueue& row, GameMode mode) {
    if (!row.data || !row.data->list_value || row.data->list_value->empty()) return 0;
    return data.GetDungeonBestLevel(mode) >= row.data->list_value->front() ? 1 : 0;
}

}  // namespace

int32_t LoadCurrentProgressQuestQueue(const std::shared_ptr<DBQuestQueue>& dbQuest,
                                      std::shared_ptr<DBGameData> gameData) {
    if (!dbQuest) return 0;
    if (!gameData) gameData = GetGameData();
    if (!gameData || !gameData->data) return 0;
    const DBUserProperty& data = *gameData->data;
    const auto type =
        EnumFromName<QuestQueueType>(dbQuest->quest_type.value_or("")).value_or(QuestQueueType::None);
    if (int32_t level = upgradeLevel(data, type); level >= 0) return level;
    switch (type) {
        case QuestQueueType::MineTotalGraves:
            return data.graveyard_total_mined;
        case QuestQueueType::ResearchUpgrade:
            return data.GetTotalResearch();
        case QuestQueueType::TryTyrantDragon:
            return data.tyrant_dragon_highest_score > 0 ? 1 : 0;
        case QuestQueueType::ClearBossRaid:
            return dungeonCleared(data, *dbQuest, GameMode::BossRaid);
        case QuestQueueType::ClearGoldRush:
            return dungeonCleared(data, *dbQuest, GameMode::GoldRush);
        case QuestQueueType::ClearFallenWarrior:
            return dungeonCleared(data, *dbQuest, GameMode::FallenWarrior);
        default:
            return 0;
    }
}

}  // namespace DBHelper
