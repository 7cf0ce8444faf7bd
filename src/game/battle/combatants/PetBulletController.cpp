// The pet bullet's hit and impact effect.
#include "game/battle/combatants/PetBulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/session/GameTag.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GamePrefabManager.h"

void PetBulletController::awake() {
    if (m_Impact) GamePrefabManager::CreateRecyleBin(m_Impact, kImpactPoolSize);
}

void PetBulletController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!IS_ACTIVE || other.gameObject().tag() != GameTag::ENEMY) return;
    OnHitEnemy(other);
}

void PetBulletController::OnHitEnemy(engine::Collider2D& collider) {
    // The hit collider sits on a child of the enemy's root.
    auto* enemy = collider.gameObject().getComponentInParent<EnemyController>();
    const PetController* pet = m_Pet.get();
    if (enemy == nullptr || !enemy->CanHitted() || pet == nullptr || !pet->m_PetModel) return;
    double damage = pet->m_PetModel->m_Atk * m_DmgRatio;
    const int32_t roll = engine::random().gameplay().Range(0, 100);
    bool crit = false;
    if (const HeroController* hero = m_Hero.get(); hero != nullptr && hero->m_HeroDataCurrent) {
        const HeroModel& stats = *hero->m_HeroDataCurrent;
        crit = HeroBulletController::IsCritical(stats.m_CritChance, roll);
        if (crit) damage *= 1 + stats.m_CritDmg;
    }
    DamModel dm;
    dm.m_Dam = damage;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = m_DmgIDInstance;
    dm.m_IsCrit = crit;
    if (enemy->DoHitted(dm) && !m_IsPiercing) {
        if (m_Impact) SpawnImpact(transform().position());
        End();
    }
}

void PetBulletController::SpawnImpact(engine::Vec3 position) {
    SpawnPooledImpact(m_Impact, position, kImpactSeconds);
}
