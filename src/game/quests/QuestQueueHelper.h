// Main quest-line lookups of the facade.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/DBHelperQuestQueue.h"
#include "game/database/records/QuestQueueType.h"
#include "game/database/records/QuestTables.h"

struct DBGameData;

namespace DBHelper {

// The whole quest-line table, in row order.
RecordList<DBQuestQueue> GetListDBQuestQueue();

// The row's kind; a type text that names no kind counts as None (logged once per text).
QuestQueueType QuestQueueTypeOf(const DBQuestQueue& row);

// The row of the player's current quest-line index (null once the line is finished). Without a current
// index above 0 the row of index 1 becomes current in the cached record (type, index, goal, progress 0),
// which is not saved here.
std::shared_ptr<DBQuestQueue> GetCurrentDBQuestQueue();

// The progress of the row's quest kind computed from the game data (the current one when null): the
// upgrade level of the stat for the enhance kinds, 1 for a tried or cleared chapter, the summon total of
// the kind, 1 for a dungeon level below the mode's best level, the graves mined, the research steps done
// and a tyrant-dragon score. Enemy kills and rows lacking their values start at 0.
int32_t LoadCurrentProgressQuestQueue(const std::shared_ptr<DBQuestQueue>& dbQuest,
                                      std::shared_ptr<DBGameData> gameData);

}  // namespace DBHelper
