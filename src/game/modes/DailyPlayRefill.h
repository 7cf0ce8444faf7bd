// The daily refill shared by the daily-event modes: a stored local day, and the plays refilled once a
// new day begins.
#pragma once

#include "game/database/records/DBUserProperty.h"

namespace DailyPlayRefill {

// When the local date differs from the day stored under `dayKey` (five days ago when absent): stores
// today's midnight, runs `refill` on the progress record and caches the game data; true then. False
// without game data.
bool Check(const char* dayKey, void (DBUserProperty::*refill)());

}  // namespace DailyPlayRefill
