// The upgrade check of an equipment.
#include "game/gear/EquipmentUtils.h"

#include "game/core/MyUtilsGear.h"
#include "game/server/ErrorCode.h"

bool EquipmentUtils::CanShowAllNew() {
    return false;
}

int32_t EquipmentUtils::GetEquipmentMaxLevel(ItemRarity rarity) {
    return static_cast<int32_t>(rarity) * 10 + 10;
}

UpgradeEquipmentRequire EquipmentUtils::GetUpgradeValue(const DBGameData* gameData,
                                                        const EquipmentModel& model,
                                                        const DBEquipmentUpgrade& equipmentUpgrade) {
    UpgradeEquipmentRequire require;
    require.need_material = equipmentUpgrade.material;
    require.gold_need = equipmentUpgrade.price;
    require.current_material =
        gameData != nullptr ? MyUtils::GetMaterial(*gameData, EnumToString(model.m_Type)) : 0;
    require.enough_material = require.current_material >= require.need_material;
    const double gold = gameData != nullptr ? gameData->gold : 0.0;
    if (model.m_Level >= GetEquipmentMaxLevel(model.m_Rarity))
        require.error_code = ErrorCode::EQUIPMENT_LEVEL_LIMIT;
    else if (gold < equipmentUpgrade.price)
        require.error_code = ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD;
    return require;
}
