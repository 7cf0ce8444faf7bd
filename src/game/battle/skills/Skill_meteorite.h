// The meteorite: one meteor falls on the aim point, damaging what it passes through; it has no area hit.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_meteorite : public SkillActiveController {
public:
    static constexpr int32_t kMeteorPoolSize = 10;

    std::optional<engine::Template> m_Meteorite_Ref;
    // The length of (1, -3).
    float range = std::sqrt(10.0f);

    void StartSkill() override;
    void LoadPrefab() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnMeteorite();
};
