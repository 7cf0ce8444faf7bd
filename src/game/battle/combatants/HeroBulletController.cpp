// The hero bullet's hit, steering point, end and impact effect.
#include "game/battle/combatants/HeroBulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroDamageRoll.h"
#include "game/battle/session/GameTag.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GamePrefabManager.h"

// Turns a trigger contact into damage, steers the bullet and shows its impact. A contact with an
// enemy goes from the trigger to OnHitEnemy, which rolls damage from the hero's current stats and
// may call End. The fixed step refreshes the homing point before the base class moves on.
void HeroBulletController::awake() {
    if (m_Impact) GamePrefabManager::CreateRecyleBin(m_Impact, kImpactPoolSize);
}

void HeroBulletController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!IS_ACTIVE || other.gameObject().tag() != GameTag::ENEMY) return;
    OnHitEnemy(other);
}

void HeroBulletController::OnHitEnemy(engine::Collider2D& collider) {
    // The hit collider sits on a child of the enemy's root.
    auto* enemy = collider.gameObject().getComponentInParent<EnemyController>();
    HeroController* hero = m_Hero.get();
    if (enemy == nullptr || !enemy->CanHitted() || hero == nullptr || !hero->m_HeroDataCurrent) return;
    const HeroModel& stats = *hero->m_HeroDataCurrent;
    // The bullet's share of the hero's damage goes into the roll: m_Dmg 50 with m_DmgRatio 0.5
    // passes 25.
    const HeroDamageRoll roll = HeroDamageRoll::Roll(stats, stats.m_Dmg * m_DmgRatio, false);
    DamModel dm;
    dm.m_Dam = roll.damage;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = m_DmgIDInstance;
    dm.m_IsCrit = roll.crit;
    // A hit that DoHitted turns down leaves the bullet flying, as does a piercing bullet.
    if (enemy->DoHitted(dm) && !m_IsPiercing) End();
}

void HeroBulletController::OnFixedStep() {
    if (HeroController* hero = m_Hero.get()) {
        const engine::BoxCollider2D* aim = hero->m_HitboxCollider.get();
        // The hero's own hitbox is the fallback aim while there is no target.
        if (EnemyController* target = hero->GetCurrentTarget()) aim = target->m_HitboxCollider.get();
        if (aim != nullptr) {
            const engine::Vec2 centre = aim->bounds().center;
            homing_target_position = {centre.x, centre.y, 0.0f};
        }
        BulletController::OnFixedStep();
    }
}

void HeroBulletController::End() {
    // Guards against a second impact effect when End is called again.
    if (IsEnded()) return;
    if (m_Impact) SpawnImpact(transform().position());
    BulletController::End();
}

void HeroBulletController::SpawnImpact(engine::Vec3 position) {
    SpawnPooledImpact(m_Impact, position, kImpactSeconds);
}
