// DBHelper lookups of the shard and summon rolls: summon rates by level and the gear, skill and pet rows a
// roll picks from. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SkillTables.h"

namespace DBHelper {

// The seven rates of the summon row of `level`, Common to Exotic in order; empty (logged) when the table
// has no row of that level.
OrderedMap<ItemRarity, float> GetSummonRate(int32_t level);
// The gear rows of a type name (exact), in table order.
RecordList<DBEquipment> GetEquipmentByType(const std::string& type);
// The skill / pet rows of a rarity, in table order.
RecordList<DBSkill> GetListDBSkillByRarity(ItemRarity rarity);
RecordList<DBPet> GetListDBPetByRarity(ItemRarity rarity);
// The gear row of that name code, or null.
std::shared_ptr<DBEquipment> GetDBEquipmentByNameCode(const std::optional<std::string>& name_code);

}  // namespace DBHelper
