// Lookups over the world configuration that the player's story position reads.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/DBHelperLookups.h"
#include "game/database/TableMapper.h"
#include "game/database/records/BattleTables.h"

namespace DBHelper {

// The first world of the cached list whose `index` is `index`; null when none.
std::shared_ptr<DBWorldConfig> GetWorldByIndex(int32_t index);
// Every story world available is cleared: the best world lies beyond them.
bool CanPlayEndless();

}  // namespace DBHelper
