// The magic ball: a short burst of balls lobbed at the current target, or ahead of the hero without one.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_magic_ball : public SkillActiveController {
public:
    static constexpr int32_t kBallPoolSize = 10;

    int32_t ball_count = 5;
    float ball_delta_time = 0.25f;
    std::optional<engine::Template> m_Ball_Ref;

    void LoadPrefab() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void ThrowBall();
    engine::Task<void> SpawnMagicBall();
};
