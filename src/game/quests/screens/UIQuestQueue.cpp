// The quest-line widget's row and progress.
#include "game/quests/screens/UIQuestQueue.h"

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/quests/QuestQueueHelper.h"

// Pairs the given row with the progress stored in the player's game data, or 0 when any part of
// that record is absent. UpdateUI passes the current row through here, so both change together.
void UIQuestQueue::SetQuest(std::shared_ptr<DBQuestQueue> dbQuest) {
    m_DBQuestQueue = std::move(dbQuest);
    const auto gameData = DBHelper::GetGameData();
    current_progress = gameData && gameData->data && gameData->data->quest_queue
                           ? gameData->data->quest_queue->current_progress
                           : 0;
}

void UIQuestQueue::UpdateUI() {
    SetQuest(DBHelper::GetCurrentDBQuestQueue());
}
