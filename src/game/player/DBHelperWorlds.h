// Lookups over the world configuration and the play rules of the world kinds.
#pragma once

#include <cstdint>
#include <memory>

#include "game/database/DBHelperLookups.h"
#include "game/database/TableMapper.h"
#include "game/database/records/BattleTables.h"

namespace DBHelper {

// Every world row of the cached table.
RecordList<DBWorldConfig> GetListWorlds();

// The first world of the cached list whose `index` is `index`; null when none.
std::shared_ptr<DBWorldConfig> GetWorldByIndex(int32_t index);
// Every story world available is cleared: the best world lies beyond them.
bool CanPlayEndless();
// Event worlds are always open.
bool CanPlayEventEndless();
bool CanPlayEventStory();
// The rule of the world's kind (matched exactly): a story world up to both the story worlds available and
// the best world, the endless world as CanPlayEndless, event worlds always, any other kind never. False
// when no row has the index.
bool CanPlayWorld(int32_t worldId);

}  // namespace DBHelper
