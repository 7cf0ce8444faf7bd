// The uniform draw of a gear row.
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/gear/EquipmentUtils.h"

std::shared_ptr<DBEquipment> EquipmentUtils::GetRandomEquipment(int32_t) {
    const auto rows = DBHelper::GetList<DBEquipment>();
    if (rows.empty()) return nullptr;
    const auto index = EconomyRandom::Stream().Range(0, static_cast<int32_t>(rows.size()));
    return rows[static_cast<size_t>(index)];
}
