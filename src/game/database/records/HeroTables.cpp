// Member names of the hero enumerations and the small readers of hero and pet rows.
#include "game/database/records/HeroTables.h"

#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"

std::vector<HeroLevelBonusStat> DBHeroData::ActiveLevelBonuses(int32_t level) const {
    std::vector<HeroLevelBonusStat> active;
    for (const auto& bonus : level_stat_bonus)
        if (level >= bonus.level) active.push_back(bonus);
    return active;
}

std::vector<HeroEvolveBonusStat> DBHeroData::ActiveEvolveBonuses(int32_t evolveCount) const {
    std::vector<HeroEvolveBonusStat> active;
    for (size_t i = 0; i < evolve_stat_bonus.size() && static_cast<int64_t>(i) < evolveCount; ++i)
        active.push_back(evolve_stat_bonus[i]);
    return active;
}

std::vector<HeroOwnedEffect> HeroOwnedEffectData::ActiveEffects(int32_t level) const {
    std::vector<HeroOwnedEffect> active;
    for (const auto& effect : list_owned_effect) {
        if (effect.level > level) break;
        active.push_back(effect);
    }
    return active;
}

void DBHeroSkill::PrintData() const {
    SimpleLog::LogObject(data);
    if (!data) return;
    for (const auto& [key, value] : *data)
        engine::log::debug("Data {}:{}", key, value);
}

std::vector<PetClass> DBPet::GetPetClasses() const {
    std::vector<PetClass> classes;
    if (!pet_class) return classes;
    for (const auto& name : pet_class->list_class) {
        auto parsed = EnumFromName<PetClass>(name);
        if (parsed && *parsed != PetClass::None) classes.push_back(*parsed);
    }
    return classes;
}
