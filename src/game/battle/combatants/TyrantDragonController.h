// The tyrant dragon: a boss that climbs a level each time its bar empties, the damage past the bar carried
// into the next level, and fires volleys at the hero in its touch box.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/skills/BloodBar.h"

struct DBTyrantDragon;

class TyrantDragonController : public EnemyController {
public:
    static constexpr const char* kFireTimeKey = "tyrant_dragon_fire_time_delay";
    static constexpr float kDefaultFireTime = 8;
    // Seconds between the attack and its animation are the fire time less this.
    static constexpr float kAnimLead = 2;
    // An attack cooldown of 0 or less becomes this.
    static constexpr float kIdleCooldown = 100;

    // The level rows in ascending level, taken when the dragon is created and at each reset.
    std::vector<std::shared_ptr<DBTyrantDragon>> dbTyrantDragon;
    int32_t current_tyrant_dragon_level = 1;
    // The battle screen's dragon bar.
    engine::Handle<BloodBar> battleBloodBar;
    float spawn_bullet_delta_time = 0.5f;
    float fire_time = kDefaultFireTime;
    // Hits of bullet damage taken.
    int32_t m_CountBulletHit = 0;
    // Volleys started, and bullets fired by them.
    int32_t m_VolleysStarted = 0;

    void ResetData() override;
    void AIUpdateAttack() override;
    void SpawnBullet() override;
    bool DoHitted(const DamModel& dm) override;
    void UpdateGetDamEffect(double dam, bool isCrit) override;
    void SetAnimAttack() override;
    void DoDie(double dam = 0, DamType damType = DamType::Bullet, bool animDie = false) override;

    void StopSpawnBullet();
    // Climbs from the current level with `remain_dam` past the emptied bar (see the .cpp).
    void CalcLevel(double remain_dam);
    bool IsSpawningBullets() const { return ieSpawnBullet_ != engine::RoutineId{}; }

protected:
    void awake() override;

private:
    engine::Task<void> IESpawnBullet(engine::Handle<ZombieTargetAttack> target);
    void FireAt(ZombieTargetAttack& target);
    void PlayAttackAnim();
    void CancelAttackAnim();
    void ReadSetup();
    void TakeBattleBar();

    engine::RoutineId ieSpawnBullet_{};
};
