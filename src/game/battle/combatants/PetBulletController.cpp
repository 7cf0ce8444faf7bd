// The pet bullet's hit and impact effect.
#include "game/battle/combatants/PetBulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroDamageRoll.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/session/GameTag.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GamePrefabManager.h"

// Warms the impact pool and turns a flying bullet's contact with an enemy into a damage roll, a
// hit and, for a non-piercing bullet, its end. The pet supplies the attack and the hero the crit,
// so whoever fires the bullet has to set both handles before it flies.
void PetBulletController::awake() {
    if (m_Impact) GamePrefabManager::CreateRecyleBin(m_Impact, kImpactPoolSize);
}

void PetBulletController::onTriggerEnter2D(engine::Collider2D& other) {
    // A bullet that is no longer active deals nothing, even if its collider still reports a
    // contact.
    if (!IS_ACTIVE || other.gameObject().tag() != GameTag::ENEMY) return;
    OnHitEnemy(other);
}

void PetBulletController::OnHitEnemy(engine::Collider2D& collider) {
    // The hit collider sits on a child of the enemy's root.
    auto* enemy = collider.gameObject().getComponentInParent<EnemyController>();
    const PetController* pet = m_Pet.get();
    if (enemy == nullptr || !enemy->CanHitted() || pet == nullptr || !pet->m_PetModel) return;
    const HeroController* hero = m_Hero.get();
    const HeroModel* stats = hero != nullptr ? hero->m_HeroDataCurrent.get() : nullptr;
    // The base is the pet's attack times the bullet's ratio: an attack of 50 at ratio 1 rolls from
    // 50.
    const HeroDamageRoll roll = HeroDamageRoll::RollCrit(stats, pet->m_PetModel->m_Atk * m_DmgRatio);
    DamModel dm;
    dm.m_Dam = roll.damage;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = m_DmgIDInstance;
    dm.m_IsCrit = roll.crit;
    // A refused hit leaves the bullet flying, and a piercing one flies on even after a taken hit.
    if (enemy->DoHitted(dm) && !m_IsPiercing) {
        // The impact is placed before End, while the bullet is still at the point of contact.
        if (m_Impact) SpawnImpact(transform().position());
        End();
    }
}

void PetBulletController::SpawnImpact(engine::Vec3 position) {
    SpawnPooledImpact(m_Impact, position, kImpactSeconds);
}
