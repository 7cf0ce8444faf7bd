// Main quest-line lookups of the facade.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/DBHelperQuestQueue.h"
#include "game/database/records/QuestTables.h"

struct DBGameData;

namespace DBHelper {

// The row of the player's current quest-line index (null once the line is finished). Without a current
// index above 0 the row of index 1 becomes current in the cached record (type, index, goal, progress 0),
// which is not saved here.
std::shared_ptr<DBQuestQueue> GetCurrentDBQuestQueue();

// The progress of the row's quest kind computed from the game data (the current one when null): the
// upgrade level of the stat for the enhance kinds, the graves mined, the research steps done, the best
// dungeon level reached and a tyrant-dragon score. Kinds counted from game events by the quest rules start
// at 0 here.
int32_t LoadCurrentProgressQuestQueue(const std::shared_ptr<DBQuestQueue>& dbQuest,
                                      std::shared_ptr<DBGameData> gameData);

}  // namespace DBHelper
