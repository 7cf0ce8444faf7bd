// The lingering effect's ticks.
#include "game/battle/combatants/DamFX.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/InGameManager.h"

// Runs a routine that hits one enemy through DoHitted at a fixed interval until the time is up,
// the effect is ended or the enemy is gone. StartDamFX stores target and damage and replaces a
// running routine, while EndFX cuts it short. Both ways out go through Finish, which clears the
// particles and the link.
void DamFX::StartDamFX(EnemyController* enemy, const DamEffectModel& dmgEffect) {
    m_Enemy = enemy;
    m_DamEffect = dmgEffect.m_Type;
    IS_ACTIVE = true;
    m_Dmg = dmgEffect.m_Value * dmgEffect.m_EffectValue;
    gameObject().setActive(true);
    stopAllRoutines();
    startRoutine(IDamEffect(dmgEffect.m_EffectTime));
}

engine::Task<void> DamFX::IDamEffect(float time) {
    float elapsed = 0;
    if (engine::ParticleSystem* fx = m_FX.get()) fx->play();
    // A time of 1.2 gives three ticks, at 0, 0.5 and 1.0.
    while (elapsed < time && IS_ACTIVE && m_Enemy) {
        EnemyController* enemy = m_Enemy.get();
        if (enemy != nullptr && enemy->IS_ALIVE) {
            DamModel dm;
            dm.m_Dam = m_Dmg;
            dm.m_DamType = DamType::Bullet;
            // Each tick takes a new id, since the enemy's damage history refuses one it has
            // already recorded.
            if (InGameManager* manager = InGameManager::getInstance())
                dm.m_InstanceID = manager->GenDamInstanceID();
            enemy->DoHitted(dm);
        }
        const double wait = kTickSeconds;
        co_await engine::delay(wait, engine::TimeKind::Game);
        elapsed += kTickSeconds;
    }
    Finish();
}

void DamFX::Finish() {
    if (engine::ParticleSystem* fx = m_FX.get()) {
        fx->stop();
        fx->clear();
    }
    m_Enemy.reset();
    IS_ACTIVE = false;
}

void DamFX::EndFX() {
    stopAllRoutines();
    Finish();
}
