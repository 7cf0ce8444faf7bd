// The player's season-event state as the facade hands it out.
#pragma once

#include <memory>

#include "game/database/records/ProgressRecords.h"

namespace DBHelper {

// The state in the cached progress record; a fresh one (no progress, claims or logins, last login day -1,
// no tokens) is stored when there is none or `forceReset` is set. A new running event also starts fresh
// once the season-event configuration table exists; until then no event is known to run. Never null: a
// state made without game data is not stored.
std::shared_ptr<SeasonEventData> GetSeasonEventData(bool forceReset);

}  // namespace DBHelper
