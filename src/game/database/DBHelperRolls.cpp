// Row lookups of the shard and summon rolls.
#include "game/database/DBHelperRolls.h"

#include "engine/log/Log.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DataUtils.h"
#include "game/database/records/ShopTables.h"

namespace DBHelper {

OrderedMap<ItemRarity, float> GetSummonRate(int32_t level) {
    OrderedMap<ItemRarity, float> rates;
    const auto row = firstOf<DBSummon>([level](const DBSummon& summon) { return summon.level == level; });
    if (!row) {
        engine::log::error("No summon row of level {}; the rate table is empty", level);
        return rates;
    }
    const auto values = row->Rates();
    for (size_t i = 0; i < values.size(); ++i)
        rates.set(static_cast<ItemRarity>(i), values[i]);
    return rates;
}

RecordList<DBEquipment> GetEquipmentByType(const std::string& type) {
    return GetListDBEquipmentByType(type);
}

RecordList<DBSkill> GetListDBSkillByRarity(ItemRarity rarity) {
    return filtered<DBSkill>(
        [rarity](const DBSkill& row) { return row.rarity == static_cast<int32_t>(rarity); });
}

RecordList<DBPet> GetListDBPetByRarity(ItemRarity rarity) {
    return filtered<DBPet>([rarity](const DBPet& row) { return row.rarity == static_cast<int32_t>(rarity); });
}

std::shared_ptr<DBEquipment> GetDBEquipmentByNameCode(const std::optional<std::string>& name_code) {
    return GetDBEquipment(name_code);
}

}  // namespace DBHelper
