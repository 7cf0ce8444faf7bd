// Recording quest-line progress.
#include "game/quests/QuestQueueUtils.h"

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
