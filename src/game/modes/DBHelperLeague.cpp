// The league cycle and leaderboard lookups.
#include "game/modes/DBHelperLeague.h"

namespace DBHelper {

RecordList<DBLeaderBoardUser> GetLeaderBoard() {
    return GetList<DBLeaderBoardUser>();
}

RecordList<DBLeagueCycle> GetLeagueCycles() {
    return GetList<DBLeagueCycle>();
}

std::shared_ptr<DBLeagueCycle> GetLeagueCycle(const std::string& name_code) {
    // Null rows are stepped over, so the table may contain empty entries. An empty table or an
    // unknown name ends in null.
    for (const auto& row : GetLeagueCycles())
        if (row && row->name_code == name_code) return row;
    return nullptr;
}

}  // namespace DBHelper
