// A melee damage box of a perk skill that hits like a pet: every enemy that enters it takes the hero's
// damage x the owner skill's damage ratio x (1 + the hero's bonus), with the hero's crit, and is pushed
// away from the box by the skill's knockback. A box without an owner deals nothing.
#pragma once

#include <cstdint>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/HeroActiveSkill.h"

class PetDmgBox : public engine::Component, public engine::ContactHandler {
public:
    engine::Handle<HeroController> m_Hero;
    // Not used.
    engine::Handle<engine::SkeletonAnimation> m_Effect;
    // Not used.
    int32_t m_DmgInstance = 0;
    engine::Handle<HeroActiveSkill> m_OwnerSkill;
    // The damage counts as skill damage for the hero's bonus.
    bool m_IsSkill = false;

    void SetSkill(HeroController* owner, HeroActiveSkill* skill);

protected:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
