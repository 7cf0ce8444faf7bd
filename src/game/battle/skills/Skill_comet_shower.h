// The comet shower: comets fall one after another ahead of the hero, piercing the enemies on their way,
// each striking around the spot where it lands.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_comet_shower : public SkillActiveController {
public:
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr int32_t kCometPoolSize = 20;
    static constexpr float kCometSpacing = 0.3f;

    std::optional<engine::Template> m_Comet_Ref;
    int32_t comet_count = 8;
    float explosion_radius = 1;
    // Derived on the template only; a cast keeps its own spacing.
    float comet_delta_time = 0;
    // The length of (1, -3).
    float range = std::sqrt(10.0f);

    void StartSkill() override;
    void LoadPrefab() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnCometShower();
    engine::Task<void> IESpawnCometGroup();
    void SpawnComet(engine::Vec2 target, engine::Vec2 start);
    void SetDamage(float x, float y);
};
