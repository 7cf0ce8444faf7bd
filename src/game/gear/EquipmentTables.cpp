// Gear configuration lookups over the record cache.
#include "game/gear/EquipmentTables.h"

#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/server/GameConfigManager.h"

namespace DBHelper {

std::shared_ptr<DBEquipment> GetDBEquipmentByNameCode(const std::string& name_code,
                                                      const RecordList<DBEquipment>& rows) {
    // The first match wins when a code occurs twice. Null rows are passed over, and a row without
    // a name code matches nothing.
    for (const auto& row : rows)
        if (row && row->name_code == name_code) return row;
    return nullptr;
}

int32_t GetEquipmentMaxLevelConfig() {
    return GameConfigManager::GetEquipmentMaxLevel();
}

ItemRarity GetShardRarity(EquipmentType, const std::string&) {
    return ItemRarity::Common;
}

std::shared_ptr<DBEquipmentStat> GetEquipmentStatBy(const std::string& type, int32_t level) {
    for (const auto& row : GetList<DBEquipmentStat>())
        if (row && row->type == type && row->level == level) return row;
    return nullptr;
}

std::optional<EquipmentStatData> GetEquipmentStatData(const std::string& type) {
    // The level is not compared, so the first row of the type answers for all its levels; that row
    // may itself hold no values.
    for (const auto& row : GetList<DBEquipmentStat>())
        if (row && row->type == type) return row->values;
    return std::nullopt;
}

std::string GetEquipmentCalcStat(EquipmentType type, ItemRarity rarity) {
    const std::string name = EnumToString(type);
    for (const auto& row : GetList<DBEquipmentStat>()) {
        // The first row of the type settles the answer. If it has no values the result is empty
        // text, even when a later row of the same type has some.
        if (!row || row->type != name) continue;
        if (!row->values) return std::string();
        // The rarity is passed on as its enum number, so the numbering of ItemRarity must stay in
        // step with GetDataByRarity.
        return row->values->GetDataByRarity(static_cast<int32_t>(rarity)).value_or(std::string());
    }
    return std::string();
}

RecordList<DBEquipmentUpgrade> GetListEquipmentUpgrades() {
    return GetList<DBEquipmentUpgrade>();
}

RecordList<DBWeaponConfig> GetWeaponConfigs() {
    return GetList<DBWeaponConfig>();
}

void SaveWeaponConfigs(const std::optional<RecordList<DBWeaponConfig>>& rows) {
    SaveConfigs(rows);
}

}  // namespace DBHelper
