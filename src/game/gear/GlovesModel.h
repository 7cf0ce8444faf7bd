// A pair of gloves as the gloves screens and rules see it, and the enhance status of one pair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/RecordFields.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/PlayerTables.h"

class GlovesModel {
public:
    std::optional<std::string> uid;
    std::optional<std::string> playerUid;
    std::optional<std::string> m_Namecode;
    ItemRarity m_Rarity = ItemRarity::Common;
    int32_t m_Level = 0;
    int32_t m_EnhanceLevel = 0;
    bool m_Equipped = false;  // set by the gloves list's cell only
    double m_ATK = 0;         // fractions, at the item level plus the enhance level
    double m_HP = 0;
    std::optional<std::string> m_SkillNameBoost;  // the skill whose damage the gloves kind boosts
    MyUtils::Formula fn_skill_boost;              // the kind's boost in `level`; null without a kind
    double m_SkillBoostValue = 0;                 // that boost as a fraction
    std::vector<std::pair<HeroMainStat, double>> m_ListBonus;

    // Takes the row's fields and bonus stats (those naming no HeroMainStat dropped) and the gloves kind of
    // its name code, then computes the stats. Without a kind the pair boosts no skill (boost 0).
    void SetGlove(const DBPlayerGloves& row);
    // The same with the given kind (null: none).
    void SetGlove(const DBPlayerGloves& row, const DBGloves* definition);
    // Attack, health and the skill boost at item level plus enhance level.
    void CalcStat();
    void UpdateLevel(int32_t enhance_level);

    static const RecordFields<GlovesModel>& fields();
};

// What enhancing a pair costs and what dismantling it returns, in gloves material.
struct GlovesUpgradeStatus {
    int32_t material_enhance_cost = 0;
    int32_t material_dismantle_cost = 0;
    int32_t error_code = 0;
    bool can_upgrade = false;

    bool ShouldShowNoti() const { return can_upgrade; }
};
