// The shard levels and upgrade prices of gear that the gear rules read: the clamped level of a name-code
// piece, the shards of its next level, and the price row of an item's level.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/GearTables.h"

namespace DBHelper {

// The piece's level in list_owned_equipment (1 when absent or without game data), lowered in the record
// to the configured maximum equipment level when above it.
int32_t GetEquipmentLevel(const std::string& namecode);
// Shards the next enhance of the piece takes: 0 at the configured maximum level, otherwise 5.
int32_t GetEquipmentShardRequire(const std::string& namecode, int32_t level);
// The price row of raising an item from `level`; the default price of the level when the table has none.
DBEquipmentUpgrade GetEquipmentUpgradeByLevel(int32_t level);

}  // namespace DBHelper
