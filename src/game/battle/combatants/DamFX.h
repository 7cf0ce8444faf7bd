// A lingering damage effect on one enemy: a tick of damage every 0.5 s of game time from its start for
// as long as its duration (ticks on a dead enemy are skipped), then it stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/combatants/EnemyController.h"

class DamFX : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.5f;

    bool IS_ACTIVE = false;
    DamEffect m_DamEffect = DamEffect::None;
    engine::Handle<EnemyController> m_Enemy;
    double m_Dmg = 0;
    engine::Handle<engine::ParticleSystem> m_FX;

    void StartDamFX(EnemyController* enemy, const DamEffectModel& dmgEffect);
    void EndFX();
    virtual engine::Task<void> IDamEffect(float time);

private:
    void Finish();
};
