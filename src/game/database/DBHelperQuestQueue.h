// The quest-line rows of the facade.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/records/QuestTables.h"

namespace DBHelper {

// The first quest-line row with that index, or null.
std::shared_ptr<DBQuestQueue> GetDBQuestQueueByIndex(int32_t index);

}  // namespace DBHelper
