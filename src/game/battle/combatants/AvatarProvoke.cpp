// Decoy areas and forced illusions.
#include "game/battle/combatants/AvatarProvoke.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroForcedIllusionController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"

namespace {

// The living enemy behind a collider tagged "Enemy" or "Zombie", or null.
EnemyController* livingEnemy(engine::Collider2D& other) {
    // The tag is read from the collider's own object, while the controller may sit on a parent,
    // hence the upward search.
    const std::string_view tag = other.gameObject().tag();
    if (tag != GameTag::ENEMY && tag != "Zombie") return nullptr;
    EnemyController* enemy = other.gameObject().getComponentInParent<EnemyController>();
    return enemy != nullptr && enemy->IS_ALIVE ? enemy : nullptr;
}

}  // namespace

void AvatarProvoke::onTriggerEnter2D(engine::Collider2D& other) {
    // Replaces whatever the enemy was aiming at, so where decoy areas overlap the last one entered
    // wins.
    if (EnemyController* enemy = livingEnemy(other)) enemy->m_TargetAttack = m_TargetAttack;
}

void AvatarProvoke::onTriggerExit2D(engine::Collider2D& other) {
    EnemyController* enemy = livingEnemy(other);
    // Only an enemy still aiming at this decoy is released: one that entered area A and then B
    // keeps B's point when it leaves A. Without the check for an empty target, an enemy with no
    // target would match a decoy with none.
    if (enemy == nullptr || !m_TargetAttack || enemy->m_TargetAttack.get() != m_TargetAttack.get()) return;
    enemy->m_TargetAttack = {};
    InGameManager::ChangeTargetAttack(enemy);
}

void HeroForcedIllusionController::onEnable() {
    // The illusion is added before the notice, so that enemies choosing a target in response can
    // take it into account; onDisable removes it first for the same reason.
    InGameManager::AddHeroForcedIllusion(this);
    InGameManager::NotifyChangeEnemiesTarget();
}

void HeroForcedIllusionController::onDisable() {
    InGameManager::RemoveHeroForcedIllusion(this);
    InGameManager::NotifyChangeEnemiesTarget();
}
