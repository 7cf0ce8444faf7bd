// The alternative attack trigger.
#include "game/battle/combatants/EnemyTriggerAttack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/session/GameTag.h"

// Turns contacts with the hero's hit box into the owner's attack state: entering stores the hero
// and starts the countdown, leaving clears both. The handles are typed CharacterBase, so they are
// narrowed by dynamic_cast on each use, and an empty handle or another character type gives null.
EnemyController* EnemyTriggerAttack::Owner() const {
    return dynamic_cast<EnemyController*>(m_EnemyController.get());
}

HeroController* EnemyTriggerAttack::Hero() const {
    return dynamic_cast<HeroController*>(m_Hero.get());
}

void EnemyTriggerAttack::onTriggerEnter2D(engine::Collider2D& other) {
    EnemyController* owner = Owner();
    if (owner == nullptr || !owner->IS_ALIVE || other.gameObject().tag() != GameTag::HERO_HITBOX) return;
    const auto* box = other.gameObject().getComponent<HeroHitboxController>();
    HeroController* hero = box != nullptr ? box->Hero() : nullptr;
    if (hero == nullptr) return;
    m_Hero = hero;
    owner->IS_ATTACKING = true;
    // Each entry starts from the full cooldown, so stepping out and back in carries no elapsed
    // time over.
    owner->m_CurrentAtkCooldown = owner->m_AtkCooldown;
}

void EnemyTriggerAttack::onTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != GameTag::HERO_HITBOX) return;
    const auto* box = other.gameObject().getComponent<HeroHitboxController>();
    if (box == nullptr) return;
    if (EnemyController* owner = Owner()) owner->IS_ATTACKING = false;
    // Only the stored hero is forgotten; another hero's box leaving keeps m_Hero.
    if (Hero() == box->Hero()) m_Hero = {};
}
