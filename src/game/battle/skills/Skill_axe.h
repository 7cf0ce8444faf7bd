// The axe: a volley of axes lobbed at the current target, paced by frame time; a throw without a target
// waits for the next interval and costs no axe.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_axe : public SkillActiveController {
public:
    static constexpr int32_t kAxePoolSize = 10;
    static constexpr float kAxeDeltaTime = 0.41666666f;

    std::optional<engine::Template> m_Axe_Ref;
    float axe_delta_time = 0;
    float current_axe_delta_time = 0;
    int32_t axe_count = 11;
    int32_t current_axe_count = 0;
    bool IS_ACTIVE = false;

    void LoadPrefab() override;
    void ApplyData() override;
    void StartSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    // Arms a new volley while the hero is alive.
    void ThrowAxe();
    void SpawnAxe();

protected:
    // The volley's spacing counts fixed steps.
    void fixedUpdate() override;
};
