// A pair of gloves as the gloves screens and rules see it, and the enhance status of one pair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"

class GlovesModel {
public:
    std::optional<std::string> uid;
    std::optional<std::string> playerUid;
    std::optional<std::string> m_Namecode;
    ItemRarity m_Rarity = ItemRarity::Common;
    int32_t m_Level = 0;
    int32_t m_EnhanceLevel = 0;
    bool m_Equipped = false;
    double m_ATK = 0;  // fractions, at the item level plus the enhance level
    double m_HP = 0;
    std::optional<std::string> m_SkillNameBoost;  // the skill whose damage the gloves kind boosts
    double m_SkillBoostValue = 0;                 // that boost as a fraction
    std::vector<GlovesBonusStat> m_ListBonus;

    static const RecordFields<GlovesModel>& fields();
};

// What enhancing a pair costs and what dismantling it returns, in gloves material.
struct GlovesUpgradeStatus {
    int32_t material_enhance_cost = 0;
    int32_t material_dismantle_cost = 0;
    int32_t error_code = 0;
    bool can_upgrade = false;
};
