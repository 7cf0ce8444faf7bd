// Gear lookups of the facade that the hero stat model and hero records read: configured gear rows, the
// name-code gear models and the player's per-item gear.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/database/TableMapper.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentModel.h"

namespace DBHelper {

// The whole cached gear table.
RecordList<DBEquipment> GetListEquipment();
// The model of the gear row with that name code (exact), or null.
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::string& namecode);
// The full model of a row with the player's level, ownership, shards and effects; null for no row.
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::shared_ptr<DBEquipment>& row);
// One model per player gear item, in table order (uid, owner, level, name code and the type of its gear
// row; no effects).
std::vector<std::shared_ptr<EquipmentModel>> GetListPlayerEquipmentItems();
// The model of the item with that uid; null for an empty or unknown uid.
std::shared_ptr<EquipmentModel> GetPlayerEquipmentItemByUid(const std::string& uid);

}  // namespace DBHelper
