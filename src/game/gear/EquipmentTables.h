// Lookups of the gear configuration tables: gear rows by name code in a given list, the stat formulas by
// type, level and rarity, the level prices, the hero weapon definitions and the gear level limit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ItemRewardData.h"

namespace DBHelper {

// The first row of `rows` with that name code (exact), or null.
std::shared_ptr<DBEquipment> GetDBEquipmentByNameCode(const std::string& name_code,
                                                      const RecordList<DBEquipment>& rows);
// The configured maximum gear level (GameConfigManager::GetEquipmentMaxLevel).
int32_t GetEquipmentMaxLevelConfig();
// Gear shards have no rarity of their own: always Common.
ItemRarity GetShardRarity(EquipmentType type, const std::string& name_code);
// The first stat row of that type text and level (both exact), or null.
std::shared_ptr<DBEquipmentStat> GetEquipmentStatBy(const std::string& type, int32_t level);
// The formulas of the first stat row of that type text, or none.
std::optional<EquipmentStatData> GetEquipmentStatData(const std::string& type);
// The formula of the rarity in the first stat row of the type's lower-case name; empty without a row.
std::string GetEquipmentCalcStat(EquipmentType type, ItemRarity rarity);
// The whole cached price table.
RecordList<DBEquipmentUpgrade> GetListEquipmentUpgrades();
// The hero weapon definitions: the cached rows, read from the file when none are cached.
RecordList<DBWeaponConfig> GetWeaponConfigs();
// Replaces the cached and stored weapon definitions with a given list; an absent list changes nothing.
void SaveWeaponConfigs(const std::optional<RecordList<DBWeaponConfig>>& rows);

}  // namespace DBHelper
