// The hero's hit box and an illusion's hit box.
#include "game/battle/combatants/HeroHitboxController.h"

#include "engine/core/GameObject.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroIllusionHitboxController.h"
#include "game/battle/session/GameTag.h"

// Tags both kinds of hit box as they awake and passes hits on an illusion to its listener. The
// owner is held as a CharacterBase, so Hero casts down and gives null for an empty handle or
// another type.
HeroController* HeroHitboxController::Hero() const {
    return dynamic_cast<HeroController*>(m_Hero.get());
}

void HeroHitboxController::awake() {
    gameObject().setTag(GameTag::HERO_HITBOX);
}

void HeroIllusionHitboxController::awake() {
    gameObject().setTag(GameTag::HERO_ILLUSION);
}

bool HeroIllusionHitboxController::DoHittedByEnemies(const DamModel& dm, EnemyController* enemy) {
    // Calling an empty std::function would throw, so a missing listener counts as a hit not taken.
    if (!m_CanBeHit || !m_OnHitByEnemies) return false;
    m_OnHitByEnemies(dm, enemy);
    return true;
}
