// The achievement rows by group and by counter key, over the cached table.
#pragma once

#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/QuestTables.h"

namespace DBHelper {

// The rows whose `type` is exactly `type` (letter case counts), in table order.
RecordList<DBAchievement> GetListAchievementByType(const std::string& type);
// The rows whose `variable` is exactly `variable`, in table order.
RecordList<DBAchievement> GetListAchievementByVariable(const std::string& variable);

}  // namespace DBHelper
