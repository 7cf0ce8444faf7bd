// The enemy bullet's hit on the hero, its end and its impact effect.
#include "game/battle/combatants/E_BulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/session/GameTag.h"
#include "game/resources/GamePrefabManager.h"

// Turns an enemy bullet's contact with the hero's hit box into a hit and shows an impact effect
// when the bullet ends. SetShooter has to run before the flight, because it copies the attack that
// OnHitHero multiplies by m_DmgRatio. The trigger callback filters by activity and tag, OnHitHero
// builds the hit, and End spawns the impact before it hands over to BulletController.
EnemyController* E_BulletController::Enemy() const {
    return dynamic_cast<EnemyController*>(m_Enemy.get());
}

void E_BulletController::SetShooter(EnemyController* enemy) {
    m_Enemy = enemy;
    m_LaunchATK = enemy != nullptr ? enemy->m_ATK : 0.0;
}

void E_BulletController::awake() {
    if (m_Impact) GamePrefabManager::CreateRecyleBin(m_Impact, kImpactPoolSize);
}

void E_BulletController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!IS_ACTIVE || other.gameObject().tag() != GameTag::HERO_HITBOX) return;
    OnHitHero(other);
}

void E_BulletController::OnHitHero(engine::Collider2D& collider) {
    const auto* box = collider.gameObject().getComponent<HeroHitboxController>();
    HeroController* hero = box != nullptr ? box->Hero() : nullptr;
    if (hero == nullptr || !hero->CanHitted()) return;
    EnemyController* enemy = Enemy();
    DamModel dm;
    dm.m_Dam = m_LaunchATK * m_DmgRatio;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = m_DmgIDInstance;
    // A refused hit does not end the bullet, and a piercing one flies on after an accepted hit
    // too.
    if (hero->DoHittedByEnemies(dm, enemy) && !m_IsPiercing) End();
}

void E_BulletController::End() {
    // Keeps a repeated call from spawning a second impact.
    if (IsEnded()) return;
    if (m_Impact) SpawnImpact(transform().position());
    BulletController::End();
}

void E_BulletController::SpawnImpact(engine::Vec3 pos) {
    SpawnPooledImpact(m_Impact, pos, kImpactSeconds);
}
