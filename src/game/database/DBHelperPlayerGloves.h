// The player's gloves rows of the facade.
#pragma once

#include <memory>
#include <string>

#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"

namespace DBHelper {

// The player's gloves rows through the record cache.
RecordList<DBPlayerGloves> GetListDBPlayerGloves();
// The first cached row whose uid equals `uid` exactly; null when none.
std::shared_ptr<DBPlayerGloves> GetDBPlayerGlovesByUid(const std::string& uid);

}  // namespace DBHelper
