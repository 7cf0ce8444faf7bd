// The runtime hero as the interface reads it so far: name code, display name, rarity and chosen skin, built
// from the hero's configuration row. The stat model grows on top of this.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/records/ItemRewardData.h"

class HeroModel {
public:
    std::string m_NameCode;
    std::string m_Name;
    ItemRarity m_Rarity = ItemRarity::Common;
    std::string m_SkinNameCode;
};

namespace DBHelper {

// The hero of that name code built from its configuration; null when no hero has the code.
std::shared_ptr<HeroModel> GetHeroByNameCode(const std::optional<std::string>& nameCode);

}  // namespace DBHelper
