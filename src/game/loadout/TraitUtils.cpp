// Equipped traits and their synergy bonuses added to the hero's stat slots.
#include "game/loadout/TraitUtils.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/HeroMainStatModel.h"

namespace {

std::shared_ptr<DBTrait> traitRow(const std::optional<std::string>& namecode) {
    if (!namecode) return nullptr;
    for (const auto& row : DBHelper::GetList<DBTrait>())
        if (row && row->namecode == namecode) return row;
    return nullptr;
}

// A member name, or a number text naming a member by value; ATK otherwise.
HeroMainStat statOf(const std::optional<std::string>& text) {
    return EnumFromName<HeroMainStat>(text.value_or("")).value_or(HeroMainStat::ATK);
}

HeroMainStatModel::Node traitSlot(HeroMainStatModel& model, HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
            return model.atk_trait;
        case HeroMainStat::HP:
            return model.hp_trait;
        case HeroMainStat::CritDmg:
            return model.crit_dmg_trait;
        case HeroMainStat::PetDmg:
            return model.pet_dmg_trait;
        case HeroMainStat::SkillDmg:
            return model.skill_dmg_trait;
        case HeroMainStat::GoldObtain:
            return model.gold_obtain_trait;
        default:
            return nullptr;
    }
}

HeroMainStatModel::Node synergySlot(HeroMainStatModel& model, HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
            return model.atk_trait_synergy;
        case HeroMainStat::HP:
            return model.hp_trait_synergy;
        case HeroMainStat::CritDmg:
            return model.crit_dmg_trait_synergy;
        case HeroMainStat::HPRecoveryPercent:
            return model.hp_recovery_percent_trait_synergy;
        default:
            return nullptr;
    }
}

}  // namespace

std::vector<OrderedMap<HeroMainStat, double>> TraitUtils::GetTraitSynergyData() {
    std::vector<OrderedMap<HeroMainStat, double>> list;
    const std::string text = DBHelper::GetConfigString("trait_synergy_bonus", std::string()).value_or("");
    if (text.empty()) return list;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) {
        engine::log::warn("trait_synergy_bonus is not a JSON array: no synergy bonus");
        return list;
    }
    for (const auto& element : parsed) {
        OrderedMap<HeroMainStat, double> bonuses;
        if (element.is_object())
            for (auto it = element.begin(); it != element.end(); ++it)
                if (auto stat = EnumFromName<HeroMainStat>(it.key()); stat && it.value().is_number())
                    bonuses[*stat] += it.value().get<double>();
        list.push_back(std::move(bonuses));
    }
    return list;
}

void TraitUtils::ApplyTraitStat(bool reload_all_stat) {
    ApplyTraitStat(GameDataManager::getInstance()->m_HeroMainStat, reload_all_stat);
}

void TraitUtils::ApplyTraitStat(HeroMainStatModel& model, bool reload_all_stat) {
    auto& synergies = GameDataManager::getInstance()->trait_synergy_boost;
    if (!synergies || synergies->empty()) synergies = GetTraitSynergyData();
    const auto gameData = DBHelper::GetGameData();
    size_t sssCount = 0;
    if (gameData && gameData->data && gameData->data->equipped_trait) {
        for (const auto& [slot, namecode] : *gameData->data->equipped_trait) {
            const auto row = traitRow(namecode);
            if (!row) continue;
            if (auto node = traitSlot(model, statOf(row->trait_type))) node->value += row->value;
            if (row->rank >= kRankSSS) ++sssCount;
        }
    }
    for (size_t k = 0; k < sssCount && k < synergies->size(); ++k)
        for (const auto& [stat, bonus] : (*synergies)[k])
            if (auto node = synergySlot(model, stat)) node->value += bonus;
    if (reload_all_stat) model.UpdateAllStat();
}
