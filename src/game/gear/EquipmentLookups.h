// Gear models of the facade: the name-code gear models (full, and the light ones of the fuse and upgrade
// checks) built from the gear rows and the progress record, and the player's per-item gear with its deletes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/gear/EquipmentModel.h"

namespace DBHelper {

// The whole cached gear table.
RecordList<DBEquipment> GetListEquipment();

// The full model of the row with that name code (exact) in `rows` (the whole table when not given).
// Without a row: a copy of the prepared model of "Config/Equipment/<code>" when one is registered, else null.
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::string& namecode);
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::string& namecode,
                                                            const RecordList<DBEquipment>& rows);
// The full model of a row with the player's level (clamped, written back), ownership, equipped flag, shards,
// formulas and effects, read from `gameData` (the cached game data when not given); null for no row.
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::shared_ptr<DBEquipment>& row);
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::shared_ptr<DBGameData>& gameData,
                                                            const std::shared_ptr<DBEquipment>& row);

// The light model the fuse and upgrade checks read: name code, type, rarity, rank, level, shards, required
// shards and owned flag; no formulas, effects or equipped flag. Found as the full model is.
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(const std::string& namecode);
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::string& namecode, const RecordList<DBEquipment>& rows);
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::string& namecode, const std::shared_ptr<DBGameData>& gameData,
    const RecordList<DBEquipment>& rows);
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::shared_ptr<DBEquipment>& row);
std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecodeForCheckFuseUpgrade(
    const std::shared_ptr<DBEquipment>& row, const std::shared_ptr<DBGameData>& gameData);

// One model per player gear item, in table order (GetPlayerEquipmentFromDB).
std::vector<std::shared_ptr<EquipmentModel>> GetListPlayerEquipmentItems();
// The item's model: uid, owner, level, rarity (Common when out of range), name code and the type of its
// gear row, read ignoring case. An item whose name code has no gear row (or an unknown type) reads as a
// weapon; the first is logged. Null for no item.
std::shared_ptr<EquipmentModel> GetPlayerEquipmentFromDB(const std::shared_ptr<DBPlayerEquipmentItem>& item);
// The model of the item with that uid; null for an empty or unknown uid.
std::shared_ptr<EquipmentModel> GetPlayerEquipmentItemByUid(const std::string& uid);
// The first item whose gear name code is `namecode` (exact), or null.
std::shared_ptr<DBPlayerEquipmentItem> GetPlayerEquipmentByNameCode(const std::string& namecode);
// A new model of the same item (uid, owner, rarity, name code and type) at `level`.
std::shared_ptr<EquipmentModel> GetPlayerEquipmentByLevel(const EquipmentModel& model, int32_t level);

// Delete the items of those uids from the file (one transaction for a list), then from the record cache;
// when the file write fails (DBException), the cache keeps them too.
void DeletePlayerEquipmentId(const std::string& uid);
void DeletePlayerEquipmentIds(const std::vector<std::string>& uids);
// The same with the file work on a worker thread: the rows go in one transaction, and the cache entries
// on the main thread once it is done. A failed write faults the task and leaves cache and file unchanged.
engine::Task<void> DeletePlayerEquipmentIdsAsync(std::vector<std::string> uids);

}  // namespace DBHelper
