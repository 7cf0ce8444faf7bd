// Gear models built from the cached gear rows and the progress record.
#include "game/gear/EquipmentLookups.h"

#include <algorithm>

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/server/tasks/PlayerGearLookups.h"

namespace DBHelper {

namespace {

std::shared_ptr<DBEquipment> rowOf(const std::optional<std::string>& namecode) {
    if (!namecode) return nullptr;
    for (const auto& row : GetList<DBEquipment>())
        if (row && row->name_code == namecode) return row;
    return nullptr;
}

EquipmentType typeOf(const std::shared_ptr<DBEquipment>& row) {
    if (!row || !row->type) return EquipmentType::weapon;
    return EnumFromName<EquipmentType>(*row->type).value_or(EquipmentType::weapon);
}

bool isEquipped(const DBUserProperty& data, const std::string& namecode) {
    if (!data.equipped_equipemnt) return false;
    for (const auto& [slot, equipped] : *data.equipped_equipemnt)
        if (equipped == namecode) return true;
    return false;
}

}  // namespace

RecordList<DBEquipment> GetListEquipment() {
    return GetList<DBEquipment>();
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::string& namecode) {
    return GetEquipmentModelByNamecode(rowOf(namecode));
}

std::shared_ptr<EquipmentModel> GetEquipmentModelByNamecode(const std::shared_ptr<DBEquipment>& row) {
    if (!row) return nullptr;
    auto model = std::make_shared<EquipmentModel>();
    model->m_NameCode = row->name_code.value_or("");
    model->m_Type = typeOf(row);
    model->m_Rarity = static_cast<ItemRarity>(row->rarity);
    model->m_Rank = row->rank;
    // Read from the configuration itself (as the tuning singleton does), so models build without an engine.
    const int32_t maxLevel = GetConfigInt("equipment_max_level", 100);
    const auto gameData = GetGameData();
    const DBUserProperty* data = gameData && gameData->data ? gameData->data.get() : nullptr;
    model->m_Level = data ? std::min(data->GetEquipmentLevel(model->m_NameCode), maxLevel) : 1;
    model->equipped_effect_formula =
        MyUtils::GetCachedStringConfig("gear_equipped_effect_" + std::to_string(row->rank));
    model->owned_effect_formula = MyUtils::GetCachedStringConfig("gear_owned_effect");
    model->m_Unlocked =
        data && data->list_owned_equipment && data->list_owned_equipment->contains(model->m_NameCode);
    model->m_Equiped = data && isEquipped(*data, model->m_NameCode);
    const int32_t* shard =
        data && data->shard_equipment ? data->shard_equipment->get(model->m_NameCode) : nullptr;
    model->m_Shard = shard ? *shard : 0;
    model->m_RequireShard = model->m_Level == maxLevel ? 0 : 5;
    model->CalcStat();
    return model;
}

std::vector<std::shared_ptr<EquipmentModel>> GetListPlayerEquipmentItems() {
    std::vector<std::shared_ptr<EquipmentModel>> models;
    for (const auto& item : GetList<DBPlayerEquipmentItem>()) {
        if (!item) continue;
        auto model = std::make_shared<EquipmentModel>();
        model->m_Uid = item->uid;
        model->m_PlayerUid = item->playerUid;
        model->m_Level = item->level;
        model->m_NameCode = item->e_name_code.value_or("");
        model->m_Type = typeOf(rowOf(item->e_name_code));
        models.push_back(std::move(model));
    }
    return models;
}

std::shared_ptr<EquipmentModel> GetPlayerEquipmentItemByUid(const std::string& uid) {
    if (uid.empty()) return nullptr;
    auto item = GetDBPlayerEquipmentFromDB(uid);
    if (!item) return nullptr;
    auto model = std::make_shared<EquipmentModel>();
    model->m_Uid = item->uid;
    model->m_PlayerUid = item->playerUid;
    model->m_Level = item->level;
    model->m_NameCode = item->e_name_code.value_or("");
    model->m_Type = typeOf(rowOf(item->e_name_code));
    return model;
}

}  // namespace DBHelper
