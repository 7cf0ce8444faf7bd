// The uniform draw of a gear row, and the gear row of a name code.
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperRolls.h"
#include "game/gear/EquipmentUtils.h"

std::shared_ptr<DBEquipment> EquipmentUtils::GetRandomEquipment(int32_t) {
    const auto rows = DBHelper::GetList<DBEquipment>();
    if (rows.empty()) return nullptr;
    const auto index = EconomyRandom::Stream().Range(0, static_cast<int32_t>(rows.size()));
    return rows[static_cast<size_t>(index)];
}

std::shared_ptr<DBEquipment> EquipmentUtils::IsEquipment(const std::optional<std::string>& name_code) {
    if (!name_code || name_code->empty()) return nullptr;
    return DBHelper::GetDBEquipmentByNameCode(name_code);
}
