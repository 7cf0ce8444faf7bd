// The sunflower of the sun-flower skill: planted beside the hero, it appears, is released to attack after
// 1.5 s and then fires three-shot volleys at the hero's target while that target is within 6 units, at
// most five volleys a life; its "die" animation ends it.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroController.h"

class SunFlowerController : public engine::Component {
public:
    static constexpr int32_t kBulletPoolSize = 5;
    static constexpr float kReleaseSeconds = 1.5f;
    static constexpr float kVolleyDelay = 0.6f;
    static constexpr float kRange = 6;
    static constexpr const char* APPEAR_ANIMATION = "appear";
    static constexpr const char* IDLE_ANIMATION = "idle";
    static constexpr const char* ATTACK_ANIMATION = "attack";
    static constexpr const char* DIE_ANIMATION = "die";

    engine::Handle<HeroController> m_Hero;
    std::optional<engine::Template> bullet_Pref;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    engine::Handle<engine::GameObject> fire_point;
    bool CAN_ATTACK = false;
    int32_t fire_count = 0;
    float fire_delta_time = 1;
    float current_fire_delta_time = 0;
    double m_DamRatio = 0;
    int32_t bullet_per_shot = 3;
    float bullet_spawn_delta_time = 0.15f;

    // Its data from the skill file's companion section: "fields" and the shot template.
    void ApplyTemplateData(const nlohmann::json& data);

    void StartSpawn();
    void UpdateAttack();
    void StartAttack(engine::Vec2 targetPos, engine::Vec2 direction);
    engine::Task<void> IESpawnBullet(engine::Vec2 targetPos, engine::Vec2 direction);
    void SpawnBullet(engine::Vec2 targetPos, engine::Vec2 direction);
    void Despawn();

    // Between its Despawn and its return to the pool.
    bool IsDying() const { return dying_; }

protected:
    void awake() override;
    void fixedUpdate() override;

private:
    bool dying_ = false;
};
