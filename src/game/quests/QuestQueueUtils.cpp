// Recording quest-line progress.
#include "game/quests/QuestQueueUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GameMode.h"
#include "game/player/GameUtils.h"
#include "game/quests/QuestQueueHelper.h"

namespace {

void postQuestQueueUpdate() {
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE);
}

// The row's configured value at `at`, or none.
const int32_t* listValue(const DBQuestQueue& row, size_t at) {
    if (!row.data || !row.data->list_value || row.data->list_value->size() <= at) return nullptr;
    return &(*row.data->list_value)[at];
}

bool chapterTried(const DBQuestQueue& row, const DBGameData&) {
    const int32_t* world = listValue(row, 0);
    const int32_t* level = listValue(row, 1);
    const int32_t* chapter = listValue(row, 2);
    return world && level && chapter && GameUtils::IsTryStoryModeChapter(*world, *level, *chapter);
}

template <GameMode Mode>
bool dungeonReached(const DBQuestQueue& row, const DBGameData& gameData) {
    const int32_t* level = listValue(row, 0);
    return level && gameData.data->GetDungeonBestLevel(Mode) >= *level;
}

bool tyrantDragonTried(const DBQuestQueue&, const DBGameData& gameData) {
    return gameData.data->tyrant_dragon_highest_score > 0;
}

// The record operation of one kind: the test runs on the current row and the cached game data.
void recordWhenMet(QuestQueueType type, bool (*met)(const DBQuestQueue&, const DBGameData&)) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->quest_queue) return;
    if (gameData->data->quest_queue->type != type) return;
    const auto row = DBHelper::GetCurrentDBQuestQueue();
    if (row && met(*row, *gameData)) {
        gameData->data->SetQuestQueueProgress(1);
        DBHelper::SaveGameData(gameData, false);
    }
    postQuestQueueUpdate();
}

}  // namespace

void QuestQueueUtils::RecordSetQuestQueue(QuestQueueType type, int32_t value) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->quest_queue) return;
    if (gameData->data->quest_queue->type != type) return;
    gameData->data->SetQuestQueueProgress(value);
    DBHelper::SaveGameData(gameData, false);
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE);
}

void QuestQueueUtils::RecordAddQuestQueue(const std::shared_ptr<DBGameData>& gameData, QuestQueueType type,
                                          int32_t points) {
    if (!gameData || !gameData->data || !gameData->data->quest_queue) return;
    if (gameData->data->quest_queue->type != type) return;
    const int64_t sum = static_cast<int64_t>(gameData->data->quest_queue->current_progress) + points;
    const int64_t held =
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    gameData->data->SetQuestQueueProgress(static_cast<int32_t>(held));
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE);
}

void QuestQueueUtils::RecordSetQuestQueueTryNormal() {
    recordWhenMet(QuestQueueType::TryNormal, &chapterTried);
}

void QuestQueueUtils::RecordSetQuestQueueClearNormal() {
    recordWhenMet(QuestQueueType::ClearChapter, &chapterTried);
}

void QuestQueueUtils::RecordSetQuestQueueClearBossRaid() {
    recordWhenMet(QuestQueueType::ClearBossRaid, &dungeonReached<GameMode::BossRaid>);
}

void QuestQueueUtils::RecordSetQuestQueueClearGoldRush() {
    recordWhenMet(QuestQueueType::ClearGoldRush, &dungeonReached<GameMode::GoldRush>);
}

void QuestQueueUtils::RecordSetQuestQueueClearFallenWarrior() {
    recordWhenMet(QuestQueueType::ClearFallenWarrior, &dungeonReached<GameMode::FallenWarrior>);
}

void QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon() {
    recordWhenMet(QuestQueueType::TryTyrantDragon, &tyrantDragonTried);
}
