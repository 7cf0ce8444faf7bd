// Perk rows into perk models.
#include "game/battle/skills/DBHelperPerks.h"

#include <algorithm>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/resources/LanguageUtils.h"

namespace {

// The comma-separated names of the row (no trimming, empty pieces left out), each parsed as a type
// (unknown: OldSword).
std::vector<PerkType> perkTypes(const std::vector<std::string>& names) {
    std::vector<PerkType> types;
    types.reserve(names.size());
    for (const std::string& name : names)
        types.push_back(EnumFromName<PerkType>(name).value_or(PerkType::OldSword));
    return types;
}

PerkCategory categoryOf(const std::optional<std::string>& text) {
    if (text)
        for (const auto& entry : EnumNames<PerkCategory>::entries)
            if (enumnames::equalsIgnoringAsciiCase(entry.name, *text)) return entry.value;
    return PerkCategory::Weapon;
}

}  // namespace

namespace DBHelper {

std::shared_ptr<PerkModel> GetPerkModelFromDB(const DBPerk& row) {
    auto perk = std::make_shared<PerkModel>();
    perk->m_Name = row.name.value_or("");
    perk->m_NameCode = row.name_code.value_or("");
    perk->m_Desc = LanguageUtils::GetLocalizeShort(perk->m_NameCode, LanguageCategory::Default);
    perk->m_Category = categoryOf(row.category);
    perk->m_PerkName = EnumFromName<PerkType>(perk->m_NameCode).value_or(PerkType::OldSword);
    *perk->m_PerkCondition = perkTypes(row.GetPerkConditions());
    *perk->m_ListUpgrade = perkTypes(row.GetUpgradeInfo());
    *perk->m_ActivePerkStats = row.GetActiveLevels();
    if (row.passive_level_values) {
        auto passive = std::make_shared<PerkStatSupportModel>();
        size_t shortest = 5;
        for (const PassiveStatDetail& detail : row.passive_level_values->stats) {
            PassivePerkStat stat;
            stat.m_SupportType =
                detail.passive_stat
                    ? EnumFromName<PerkStatSupport>(*detail.passive_stat).value_or(PerkStatSupport::bonus_exp)
                    : PerkStatSupport::bonus_exp;
            stat.m_ListSupportValue = detail.passive_values;
            shortest = std::min(shortest, detail.passive_values.size());
            passive->m_Stats.push_back(std::move(stat));
        }
        passive->totalLevel = static_cast<int32_t>(shortest);
        perk->m_PassivePerkStats = std::move(passive);
    }
    if (row.data) {
        perk->m_IsFromEquipment = row.data->equipment > 0;
        perk->m_IsHeroUnique = row.data->hero > 0;
        for (const auto& [key, value] : row.data->additionalData)
            (*perk->m_Data)[key] = value;
    }
    return perk;
}

RecordList<DBPerk> GetListDBPerks() {
    return GetList<DBPerk>();
}

std::vector<std::shared_ptr<PerkModel>> GetListPerkModels() {
    std::vector<std::shared_ptr<PerkModel>> models;
    for (const auto& row : GetList<DBPerk>())
        if (row) models.push_back(GetPerkModelFromDB(*row));
    return models;
}

std::vector<std::shared_ptr<PerkModel>> GetListPerkModelsForActUnlock(int32_t currentAct) {
    std::vector<std::shared_ptr<PerkModel>> models;
    for (const auto& row : GetList<DBPerk>())
        if (row && row->act_unlock <= currentAct) models.push_back(GetPerkModelFromDB(*row));
    return models;
}

std::vector<std::shared_ptr<PerkModel>> GetListPerkModelsUnlockAtWorld(int32_t worldId) {
    std::vector<std::shared_ptr<PerkModel>> models;
    for (const auto& row : GetList<DBPerk>())
        if (row && row->act_unlock == worldId) models.push_back(GetPerkModelFromDB(*row));
    return models;
}

std::vector<std::shared_ptr<PerkModel>> GetAllConfigLocalPerks() {
    // No perk configuration templates ship under "Config/Perk".
    return {};
}

std::shared_ptr<PerkModel> GetPerkModelByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code || name_code->empty()) return nullptr;
    const auto row = GetDBPerkByNameCode(name_code);
    return row ? GetPerkModelFromDB(*row) : nullptr;
}

std::shared_ptr<PerkModel> GetPerkModelByPerkNameType(PerkType type) {
    return GetPerkModelByNameCode(EnumToString(type));
}

std::shared_ptr<PerkModel> GetPerkModelByPerkNameType(EquipmentPerkSkill skill) {
    return GetPerkModelByNameCode(EnumToString(skill));
}

RecordList<DBPerkChance> GetListPerkChances() {
    return GetList<DBPerkChance>();
}

std::shared_ptr<DBPerkChance> GetPerkChance(const std::optional<std::string>& perkName) {
    if (!perkName) return nullptr;
    for (const auto& row : GetList<DBPerkChance>())
        if (row && row->perk == perkName) return row;
    return nullptr;
}

}  // namespace DBHelper
