// The upgrade check of an equipment.
#include "game/gear/EquipmentUtils.h"

#include <algorithm>
#include <limits>

#include "game/database/DBHelperRolls.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/MyUtilsGear.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentProgress.h"
#include "game/server/ErrorCode.h"

namespace {

// Levels up to this one can still be raised (a fixed bound, not the configured maximum).
constexpr int32_t kUpgradableLevel = 99;

DBUserProperty* progress(const std::shared_ptr<DBGameData>& gameData) {
    return gameData && gameData->data ? gameData->data.get() : nullptr;
}

}  // namespace

bool EquipmentUtils::CanUpgradeEquipment(EquipmentType gear_type) {
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_equipment) return false;
    for (const auto& row : DBHelper::GetEquipmentByType(std::string(EnumToString(gear_type)))) {
        if (!row || !row->name_code || !data->list_owned_equipment->contains(*row->name_code)) continue;
        const auto model = DBHelper::GetEquipmentModelByNamecode(row);
        if (model && model->m_Level <= kUpgradableLevel && model->m_Shard >= model->m_RequireShard)
            return true;
    }
    return false;
}

bool EquipmentUtils::CanShowAllNew() {
    return false;
}

int32_t EquipmentUtils::GetEquipmentMaxLevel(ItemRarity rarity) {
    return static_cast<int32_t>(rarity) * 10 + 10;
}

namespace {

int32_t toInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

UpgradeEquipmentRequire EquipmentUtils::GetUpgradeValue(const DBGameData* gameData,
                                                        const EquipmentModel& model,
                                                        const DBEquipmentUpgrade& equipmentUpgrade) {
    UpgradeEquipmentRequire require;
    require.need_material = equipmentUpgrade.material;
    require.gold_need = equipmentUpgrade.price;
    require.current_material =
        gameData != nullptr ? MyUtils::GetMaterial(*gameData, model.GetTypeString()) : 0;
    require.enough_material = require.current_material >= require.need_material;
    const double gold = gameData != nullptr ? gameData->gold : 0.0;
    const int32_t cap = GetEquipmentMaxLevel(model.m_Rarity);
    if (model.m_Level >= cap)
        require.error_code = ErrorCode::EQUIPMENT_LEVEL_LIMIT;
    else if (gold < equipmentUpgrade.price)
        require.error_code = ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD;
    require.can_upgrade = require.error_code == 0 && require.enough_material;
    if (!require.can_upgrade) return require;

    int64_t sumGold = 0;
    int64_t sumMaterial = 0;
    for (int32_t level = model.m_Level; level < cap; ++level) {
        const DBEquipmentUpgrade price =
            level == model.m_Level ? equipmentUpgrade : DBHelper::GetEquipmentUpgradeByLevel(level);
        if (static_cast<double>(sumGold + price.price) > gold ||
            sumMaterial + price.material > require.current_material)
            break;
        sumGold += price.price;
        sumMaterial += price.material;
        ++require.maxlevelup;
    }
    require.max_need_gold = toInt(sumGold);
    require.max_need_material = toInt(sumMaterial);
    return require;
}

LevelDownEquipmentRequire EquipmentUtils::GetLevelDownValue(const EquipmentModel& model) {
    LevelDownEquipmentRequire require;
    require.can_downgrade = model.m_Level > 1;
    require.error_code = require.can_downgrade ? 0 : ErrorCode::EQUIPMENT_LEVEL_LIMIT;
    int64_t gold = 0;
    int64_t material = 0;
    for (int32_t level = 1; level < model.m_Level; ++level) {
        const DBEquipmentUpgrade price = DBHelper::GetEquipmentUpgradeByLevel(level);
        gold += price.price;
        material += price.material;
    }
    require.total_gold = toInt(gold);
    require.total_material = toInt(material);
    return require;
}
