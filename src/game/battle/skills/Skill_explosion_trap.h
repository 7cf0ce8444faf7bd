// The explosion trap: a trap grows at the aim point and explodes at each "attack" event of its "idle"
// animation and once more at its end, then is destroyed; it runs its course after the skill stops.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "game/battle/skills/SkillActiveController.h"

namespace engine {
class GameObject;
}

class Skill_explosion_trap : public SkillActiveController {
public:
    static constexpr const char* IDLE_ANIMATION = "idle";
    static constexpr const char* ATTACK_EVENT = "attack";
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kImpactLifetime = 2.0f;

    std::optional<engine::Template> trap_pref;
    std::optional<engine::Template> trap_impact_pref;
    engine::Handle<engine::GameObject> trap;
    float explosion_radius = 1;
    double m_DmgRatio = 0;
    engine::Vec2 targetPos{};
    float time_charge = 1;

    void StartSkill() override;
    void ApplyData() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnTrap();
    void SpawnTrapImpact(float x, float y);
    void SetDamage(float x, float y);

private:
    bool hasRatio_ = false;
};
