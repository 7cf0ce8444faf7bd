// DBHelper accessors that turn perk table rows into the run's perk models. Every call builds new models,
// owned by the caller; the cached rows are not changed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/skills/PerkModel.h"

struct DBPerk;

namespace DBHelper {

// A new model built from the row: category ignoring letter case (unknown: Weapon), type by exact name
// (unknown: OldSword), conditions and upgrades from the comma-separated names, the present active levels,
// the passive values and the equipment, hero-unique and extra data of `data`.
std::shared_ptr<PerkModel> GetPerkModelFromDB(const DBPerk& row);
// The converted rows whose act_unlock is at most `currentAct`, in table order.
std::vector<std::shared_ptr<PerkModel>> GetListPerkModelsForActUnlock(int32_t currentAct);
// None for an empty or missing code; otherwise the row of that code converted, or none.
std::shared_ptr<PerkModel> GetPerkModelByNameCode(const std::optional<std::string>& name_code);

}  // namespace DBHelper
