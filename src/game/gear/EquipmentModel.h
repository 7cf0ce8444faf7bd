// A gear piece as the player has it: name code, level, rarity, type and rank, ownership, and the owned and
// equipped effects its configured formulas give (fractions of attack or health).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/database/records/GearTables.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/ItemRewardData.h"

class EquipmentModel {
public:
    std::optional<std::string> m_Uid;  // a per-item gear's uid; unset for name-code gear
    std::optional<std::string> m_PlayerUid;
    std::string m_NameCode;
    ItemRarity m_Rarity = ItemRarity::Common;
    int32_t m_Rank = 0;
    int32_t m_Level = 0;
    EquipmentType m_Type = EquipmentType::weapon;
    bool m_Unlocked = false;
    bool m_Equiped = false;
    int32_t m_Shard = 0;
    int32_t m_RequireShard = 0;
    std::optional<std::string> owned_effect_formula;
    std::optional<std::string> equipped_effect_formula;
    std::shared_ptr<EquipmentStatEffect> owned_effect = std::make_shared<EquipmentStatEffect>();
    std::shared_ptr<EquipmentStatEffect> equipped_effect = std::make_shared<EquipmentStatEffect>();

    // The type's name in lower case ("weapon", ...): the key of its upgrade material.
    std::string GetTypeString() const;

    // A full value copy with effect records of its own, so a screen that changes a copy's numbers never
    // changes another screen's model. No caller relies on a copy sharing them.
    std::shared_ptr<EquipmentModel> Clone() const;

    // Both formulas in (level, rarity): a weapon's values go to ATK, an armor's to HP; other types keep
    // their effects. An empty or broken formula gives 0 (logged once per text).
    void CalcStat();
    // The ATK value for ATK, the HP value for any other stat.
    double GetOwnedStat(HeroMainStat stat) const;
    double GetEquippedStat(HeroMainStat stat) const;
    // This model's value minus the other's, with the same ATK-or-HP choice.
    double GetCompareOwnedStat(const EquipmentModel& other, HeroMainStat stat) const;
    // Without another model, this model's own equipped value.
    double GetCompareEquippedStat(const EquipmentModel* other, HeroMainStat stat) const;

    // Fixed bounds shared with skills and pets, not the configured maximum level: an upgrade at level 99 or
    // below with the next level's shards, a fuse at level 100 or above with 5 shards.
    static constexpr int32_t kLastUpgradeLevel = 99;
    static constexpr int32_t kFuseLevel = 100;
    static constexpr int32_t kFuseShards = 5;
    bool CanUpgrade() const { return m_Level <= kLastUpgradeLevel && m_Shard >= m_RequireShard; }
    bool CanFuse() const { return m_Level >= kFuseLevel && m_Shard >= kFuseShards; }
};
