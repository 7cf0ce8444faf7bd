// Progress of the main quest line, recorded by the actions that count for it.
#pragma once

#include <cstdint>

#include "game/database/records/QuestQueueType.h"

class QuestQueueUtils {
public:
    // When the player's current quest-line quest is of `type`: sets its progress to `value`, re-caches the
    // game data and posts EVENT_UPDATE_QUEST_QUEUE. Otherwise nothing.
    static void RecordSetQuestQueue(QuestQueueType type, int32_t value);
};
