// Heroes built from their configuration rows.
#include "game/hero/HeroModel.h"

#include "game/database/DBHelperConfigTables.h"

namespace DBHelper {

std::shared_ptr<HeroModel> GetHeroByNameCode(const std::optional<std::string>& nameCode) {
    if (!nameCode || nameCode->empty()) return nullptr;
    std::shared_ptr<DBHeroConfig> config = GetHeroConfigByNameCode(nameCode);
    if (!config) return nullptr;
    auto hero = std::make_shared<HeroModel>();
    hero->m_NameCode = config->hero_name_code.value_or(*nameCode);
    hero->m_Name = config->hero_name.value_or(hero->m_NameCode);
    hero->m_Rarity = static_cast<ItemRarity>(config->rarity);
    return hero;
}

}  // namespace DBHelper
