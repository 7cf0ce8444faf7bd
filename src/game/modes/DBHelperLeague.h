// DBHelper lookups of the league cycles and the cached leaderboard entries.
#pragma once

#include <memory>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/records/MailTables.h"

namespace DBHelper {

// Every cached leaderboard entry, in table order.
RecordList<DBLeaderBoardUser> GetLeaderBoard();
// Every league cycle row, in table order.
RecordList<DBLeagueCycle> GetLeagueCycles();
// The first cycle row whose name code is exactly `name_code`, or null.
std::shared_ptr<DBLeagueCycle> GetLeagueCycle(const std::string& name_code);

}  // namespace DBHelper
