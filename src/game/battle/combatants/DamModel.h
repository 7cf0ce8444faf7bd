// The record every hit of a fight travels as, from the attacker to the receiver's hit operation, with its
// side effects, its channel and the sides of a fight.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "game/core/EnumNames.h"
#include "game/resources/ResourceEnums.h"

// The channel a hit arrives by.
enum class DamType : int32_t { Default = -1, Bullet = 0, Melee = 1 };

template <>
struct EnumNames<DamType> {
    static constexpr EnumName<DamType> entries[] = {
        {DamType::Default, "Default"}, {DamType::Bullet, "Bullet"}, {DamType::Melee, "Melee"}};
};

// Team_A is the player's side, Team_B the enemies'.
enum class PlayTeam : int32_t { Team_A = 0, Team_B = 1 };

template <>
struct EnumNames<PlayTeam> {
    static constexpr EnumName<PlayTeam> entries[] = {{PlayTeam::Team_A, "Team_A"},
                                                     {PlayTeam::Team_B, "Team_B"}};
};

struct DamEffectModel {
    DamEffect m_Type = DamEffect::None;
    float m_EffectTime = 0;
    float m_EffectValue = 0;
    double m_Value = 0;

    bool operator==(const DamEffectModel&) const = default;
};

// Passed by value; only the effect list is shared between the copies (absent and empty mean the same).
struct DamModel {
    // Final when sent: the receiver subtracts it unchanged.
    double m_Dam = 0;
    std::shared_ptr<std::vector<DamEffectModel>> m_ListDamEffect;
    DamType m_DamType = DamType::Bullet;
    // One id per damaging action; 0 where the receiver keeps no history of the sender's hits.
    int32_t m_InstanceID = 0;
    engine::Vec2 m_ImpactDirect{};
    // 0: no knockback.
    float m_Knockback = 0;
    bool m_IsCrit = false;
    bool m_DamBySkill = false;
    bool m_IsStunned = false;
    // Carried with the hit; no receiver reads it.
    bool m_IsFreezing = false;

    // The side effects, none for an absent list.
    const std::vector<DamEffectModel>& Effects() const {
        static const std::vector<DamEffectModel> kNone;
        return m_ListDamEffect ? *m_ListDamEffect : kNone;
    }
};
