// The eagle of the eagle-hugs-bomb skill: it appears over the fight, turns to and drifts slowly towards
// the hero's target, and drops its bombs evenly over the use; each bomb bursts where it lands. "die" ends
// it. EagleBomb marks the bomb's template.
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
#include "game/battle/combatants/HeroController.h"

class EagleBomb : public engine::Component {};

class EagleHugBomb : public engine::Component {
public:
    static constexpr const char* kBombCountKey = "eagle_hug_bomb_count";
    static constexpr int32_t kDefaultBombCount = 10;
    static constexpr int32_t kBurstCapacity = 30;
    static constexpr float kDropHeight = 1.5f;
    static constexpr float kDropSpread = 0.2f;
    static constexpr const char* APPEAR_ANIMATION = "appear";
    static constexpr const char* IDLE_ANIMATION = "idle";
    static constexpr const char* DIE_ANIMATION = "die";

    engine::Handle<HeroController> m_Hero;
    engine::Handle<engine::SkeletonAnimation> m_AnimEagle;
    std::optional<engine::Template> m_Bomb_Ref;
    engine::Handle<engine::GameObject> animHolder;
    bool CAN_ATTACK = false;
    float m_DmgRatio = 0;
    int32_t m_BombCount = kDefaultBombCount;
    float m_Duration = 0;
    float m_AtkCooldown = 0;
    float m_CurrentAtkCooldown = 0;
    float bomb_explode_radius = 1;
    float lerpDistance = 0.1f;
    float lerp_speed = 0.001f;

    // Its data from the skill file's companion section: "fields" and the bomb template.
    void ApplyTemplateData(const nlohmann::json& data);

    // Its start for a use, once the skill has given it its hero, duration and ratio.
    void Activate();
    void UpdateMove();
    void UpdateAttack();
    void SpawnBomb();
    void BombExplode(engine::Vec2 pos);
    void OutBattle();

    // One burst at `pos`: the impact sound and the camera shake, then each enemy within `radius` struck
    // with the hero's skill damage of `ratio`.
    static void Burst(const HeroController* hero, engine::Vec2 pos, float radius, double ratio);

protected:
    void awake() override;
    void fixedUpdate() override;
};
