// The winter storm: while it lasts, every living enemy of the battle takes one shared hit each tick. A tick's
// sweep goes through the enemies one at a time, pausing briefly after each hit taken, so a large wave is
// spread over frames; the next tick ends a sweep that has not finished.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/skills/SkillActiveController.h"

class EnemyController;

class Skill_winter_verflow : public SkillActiveController {
public:
    engine::Handle<engine::ParticleSystem> m_Particle;
    float cooldown_damage = 0.5f;
    float current_cooldown_damage = 0;
    bool IS_ACTIVE = false;
    // The pause after each enemy that took a hit.
    float damageDeltaTime = 0.02f;
    std::vector<engine::Handle<EnemyController>> m_LivingEnemies;

    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void StartStorm();
    // One tick: a shared hit for the battle's living enemies, swept from the first.
    void SetDamage();
    // Starts the sweep of `damModel` over the enemies still to be hit, ending any earlier one.
    void SetDamageEnemy(const DamModel& damModel);
    // The storm's work for a fixed step of `deltaTime` game seconds: the hero check, the tick countdown and
    // the sweep under way.
    void OnFrame(float deltaTime);

    bool Sweeping() const { return sweeping_; }
    // The enemies the current sweep has not come to yet.
    size_t EnemiesLeftInSweep() const { return m_LivingEnemies.size() - next_; }

protected:
    void awake() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    // Hits enemies from the cursor until one takes the hit (then the pause starts) or none are left.
    void SweepOn();
    // The storm hangs over the hero, who moves on through the fight.
    void FollowHero();
    void EndSweep();

    DamModel sweepHit_;
    size_t next_ = 0;
    bool sweeping_ = false;
    float pauseLeft_ = 0;
    engine::Vec3 particleOffset_{};
};
