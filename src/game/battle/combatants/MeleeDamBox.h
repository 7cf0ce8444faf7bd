// A melee strike box owned by a hero perk skill: live from Damage until its strike animation completes (or
// for 2 s), it hits each enemy that enters it once per strike with the hero's melee damage.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/HeroActiveSkill.h"

class MeleeDamBox : public engine::Component, public engine::ContactHandler {
public:
    static constexpr float kFallbackSeconds = 2.0f;

    engine::Handle<HeroController> m_Hero;
    // Live together with the box when m_IsAntiBullet.
    engine::Handle<engine::GameObject> m_AntiBulletCollider;
    engine::Handle<HeroActiveSkill> m_OwnerSkill;
    engine::Handle<engine::SkeletonAnimation> m_Effect;
    int32_t m_DmgInstance = 0;
    bool m_IsAntiBullet = false;
    bool m_IsSkill = false;
    // Not read.
    DamEffectModel m_BleedDmgEffect;
    bool m_IsDoubleKnockback = false;

    void SetOwnerSkill(HeroActiveSkill* skill) { m_OwnerSkill = skill; }
    // Starts a strike: every hit of it carries `dmgInstance`.
    void Damage(int32_t dmgInstance, const std::string& animEffectName, bool isFlipY);
    void SpawnFX(const std::string& animName, bool isFlipY);
    void DisableDmgBox();
    void ResetAnim();
    // Switches the strike figure's skin; a blank name or one its data lacks changes nothing.
    void SetAnimSkin(const std::string& skinName);

protected:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
