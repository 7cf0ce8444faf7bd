// DBHelper accessors that turn perk table rows into the run's perk models. Every call builds new models,
// owned by the caller; the cached rows are not changed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordList.h"
#include "game/hero/PerkModel.h"

struct DBPerk;
struct DBPerkChance;

namespace DBHelper {

// A new model built from the row: category ignoring letter case (unknown: Weapon), type by exact name
// (unknown: OldSword), conditions and upgrades from the comma-separated names (empty pieces name no perk),
// the present active levels, the passive values (top level: the shortest value list, at most 5) and the
// equipment, hero-unique and extra data of `data`.
std::shared_ptr<PerkModel> GetPerkModelFromDB(const DBPerk& row);
// All perk rows in table order.
RecordList<DBPerk> GetListDBPerks();
// Every row converted, in table order.
std::vector<std::shared_ptr<PerkModel>> GetListPerkModels();
// The converted rows whose act_unlock is at most `currentAct`, in table order.
std::vector<std::shared_ptr<PerkModel>> GetListPerkModelsForActUnlock(int32_t currentAct);
// The converted rows whose act_unlock is `worldId`, in table order.
std::vector<std::shared_ptr<PerkModel>> GetListPerkModelsUnlockAtWorld(int32_t worldId);
// The models of the perk configuration templates; none ship.
std::vector<std::shared_ptr<PerkModel>> GetAllConfigLocalPerks();
// None for an empty or missing code; otherwise the row of that code (any letter case) converted, or none.
std::shared_ptr<PerkModel> GetPerkModelByNameCode(const std::optional<std::string>& name_code);
// The model of the member's name; a value outside the enumeration names no row.
std::shared_ptr<PerkModel> GetPerkModelByPerkNameType(PerkType type);
std::shared_ptr<PerkModel> GetPerkModelByPerkNameType(EquipmentPerkSkill skill);
// All chance rows in table order.
RecordList<DBPerkChance> GetListPerkChances();
// The chance row whose perk is exactly `perkName`, or none.
std::shared_ptr<DBPerkChance> GetPerkChance(const std::optional<std::string>& perkName);

}  // namespace DBHelper
