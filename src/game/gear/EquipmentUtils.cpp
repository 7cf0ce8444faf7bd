// The upgrade check of an equipment.
#include "game/gear/EquipmentUtils.h"

#include "game/core/MyUtilsGear.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/gear/EquipmentLookups.h"
#include "game/loadout/PetModel.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"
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

bool EquipmentUtils::CanUpgradeSkill() {
    const auto gameData = DBHelper::GetGameData();
    DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_skill) return false;
    std::vector<std::string> owned;
    for (const auto& [namecode, level] : *data->list_owned_skill)
        owned.push_back(namecode);
    for (const std::string& namecode : owned) {
        if (!DBHelper::GetSkillModelByNamecode(namecode)) continue;
        const int32_t level = data->GetSkillLevel(namecode);
        if (level <= kUpgradableLevel &&
            data->GetSkillShard(namecode) >= DBHelper::GetSkillShardRequire(namecode, level))
            return true;
    }
    return false;
}

bool EquipmentUtils::CanUpgradePet() {
    const auto gameData = DBHelper::GetGameData();
    DBUserProperty* data = progress(gameData);
    if (data == nullptr || !data->list_owned_pet) return false;
    const int32_t maxLevel = DBHelper::GetConfigInt("pet_max_level", 100);
    std::vector<std::string> owned;
    for (const auto& [namecode, level] : *data->list_owned_pet)
        owned.push_back(namecode);
    for (const std::string& namecode : owned) {
        if (!DBHelper::GetPetModelByNamecode(namecode)) continue;
        const int32_t level = data->GetPetLevel(namecode);
        const int32_t require = level == maxLevel ? 0 : 5;
        if (level <= kUpgradableLevel && data->GetPetShard(namecode) >= require) return true;
    }
    return false;
}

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
