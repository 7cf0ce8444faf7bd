// Achievement lookups over the record cache.
#include "game/database/DBHelperAchievements.h"

#include <optional>

#include "game/database/DBHelper.h"

namespace DBHelper {

namespace {

// The member pointer lets both lookups share one scan. An absent field never equals a text, so
// such rows are left out whatever is asked for.
RecordList<DBAchievement> rowsWhere(std::optional<std::string> DBAchievement::*field,
                                    const std::string& text) {
    RecordList<DBAchievement> found;
    // GetList logs a failed table read and gives an empty list, so the result is then empty rather
    // than an exception.
    for (const auto& row : GetList<DBAchievement>())
        if (row && (*row).*field == text) found.push_back(row);
    return found;
}

}  // namespace

RecordList<DBAchievement> GetListAchievementByType(const std::string& type) {
    return rowsWhere(&DBAchievement::type, type);
}

RecordList<DBAchievement> GetListAchievementByVariable(const std::string& variable) {
    return rowsWhere(&DBAchievement::variable, variable);
}

}  // namespace DBHelper
