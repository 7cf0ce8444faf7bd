// Dungeon lookups of the facade.
#pragma once

#include <cstdint>

#include "game/database/records/GameMode.h"

namespace DBHelper {

// The daily keys of the mode's dungeon row (by the mode's member name); 2 when the mode has no row.
int32_t GetDungeonDailyKey(GameMode gamemode);
// The time column of the mode's dungeon row (by the mode's member name); 0 when the mode has no row.
float GetDungeonTime(GameMode mode);

}  // namespace DBHelper
