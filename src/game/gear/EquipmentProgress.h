// The player's name-code gear state that the gear rules and models read: the clamped level of a piece, its
// shards and the shards of its next level, whether it is owned or equipped, whether an enhance-all of a
// type would change anything, and the price row of an item's level.
//
// Each state accessor has a form over the cached game data and one over a given game-data row; a gear map
// found missing is created empty and the row saved (made the cached row, written with the next save).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ItemRewardData.h"

namespace DBHelper {

// The piece's level in list_owned_equipment (1 when absent or without game data), lowered in the record
// to the configured maximum equipment level when above it.
int32_t GetEquipmentLevel(const std::string& namecode);
int32_t GetEquipmentLevel(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode);
// Shards the next enhance of the piece takes: 0 at the configured maximum level, otherwise 5.
int32_t GetEquipmentShardRequire(const std::string& namecode, int32_t level);
// The shards held of the piece; 0 when absent or without game data.
int32_t GetEquipmentShard(const std::string& namecode);
int32_t GetEquipmentShard(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode);
// Whether the name code is a key of list_owned_equipment; false without game data.
bool IsEquipmentUnlock(const std::string& namecode);
bool IsEquipmentUnlock(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode);
// Whether the name code is the equipped piece of any type. False without game data or progress record:
// a missing record is left missing (it may be a save that did not read, which a later save would
// overwrite). A failure is logged and answers false.
bool IsEquipmentEquiped(const std::string& namecode);
bool IsEquipmentEquiped(const std::shared_ptr<DBGameData>& gameData, const std::string& namecode);
// Whether an enhance-all of the type would change anything: some piece of the type holds its next level's
// shards, or, at the maximum level, holds 5 shards and has a next piece of its type to fuse into.
bool CanEnhanceAllEquipment(EquipmentType type);
// The price row of raising an item from `level`; the default price of the level when the table has none.
DBEquipmentUpgrade GetEquipmentUpgradeByLevel(int32_t level);

}  // namespace DBHelper
