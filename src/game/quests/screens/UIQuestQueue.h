// The quest-line widget of the home screen, as far as the battle reads it: the row it shows and the
// progress it last read. Claiming and the texts of the row belong to the quest screens.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/database/records/QuestTables.h"

class UIQuestQueue : public engine::Component {
public:
    // The row shown; null when the line is finished or nothing was read yet.
    std::shared_ptr<DBQuestQueue> m_DBQuestQueue;
    // The progress last read from the player's quest-line state.
    int32_t current_progress = 0;

    // Shows the row and reads its progress from the player's state.
    void SetQuest(std::shared_ptr<DBQuestQueue> dbQuest);
    // Re-reads the current row and its progress.
    void UpdateUI();
    // The index of the row shown; 0 when none is shown.
    int32_t CurrentQuestIndex() const { return m_DBQuestQueue ? m_DBQuestQueue->index : 0; }
    // Whether the progress shown has reached the row's goal (false without a row).
    bool IsGoalReached() const { return m_DBQuestQueue && current_progress >= m_DBQuestQueue->goal; }

protected:
    void start() override { UpdateUI(); }
};
