// The player's season-event state as the facade hands it out, and its token balance.
#pragma once

#include <memory>

#include "game/database/records/ProgressRecords.h"

namespace DBHelper {

// The state in the cached progress record. A fresh one (no progress, claims or logins, last login day -1,
// no tokens) is stored when there is none, when the configured season event's code differs from the stored
// one, or when `forceReset` is set. Never null: a state made without game data is not stored.
std::shared_ptr<SeasonEventData> GetSeasonEventData(bool forceReset);

// The season-event token balance of the current season-event state.
int32_t GetUserEventToken();

}  // namespace DBHelper
