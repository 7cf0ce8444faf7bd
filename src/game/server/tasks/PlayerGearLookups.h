// Lookups of the player's gear records that the upload runners read at upload time: equipment items by uid,
// the equipped set, talent upgrades by name. Through the record cache, like the other player lookups.
#pragma once

#include <memory>
#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/PlayerTables.h"

namespace DBHelper {

// The item of that uid, or null.
std::shared_ptr<DBPlayerEquipmentItem> GetDBPlayerEquipmentFromDB(const std::string& uid);
// The current player's equipped set; when there is none, a new one (fresh uid, the player's id, the six
// slots empty) that is not stored.
std::shared_ptr<DBPlayerEquipment> GetPlayerEquipment();
// Every talent the player owns, in stored order.
RecordList<DBPlayerUpgrade> GetListPlayerUpgrades();
// The first upgrade whose upgrade_name equals `upgrade_name` exactly, or null.
std::shared_ptr<DBPlayerUpgrade> GetPlayerUpgrade(const std::string& upgrade_name);

}  // namespace DBHelper
