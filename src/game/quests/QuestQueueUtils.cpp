// Recording quest-line progress.
#include "game/quests/QuestQueueUtils.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"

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
