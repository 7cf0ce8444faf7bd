// The checkmate: chess pieces fall one after another on the hero's target, each striking around the spot
// it fell on a moment after it appears.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_checkmate : public SkillActiveController {
public:
    static constexpr const char* ATTACK_ANIMATION = "attack";
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr int32_t kPoolSize = 5;
    static constexpr float kStrikeDelay = 0.7f;
    static constexpr float kImpactLifetime = 2.0f;

    std::optional<engine::Template> chessHolder_Pref;
    std::optional<engine::Template> impact_Pref;
    float m_DmgRatio = 0;
    int32_t attack_count = 6;
    float attack_delta_time = 0;
    float explosion_radius = 1;

    void StartSkill() override;
    void ApplyData() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnChess();
    engine::Task<void> IEChessAttack();
    void SetDamage(float x, float y);
    void SpawnTrapImpact(float x, float y);

private:
    // Seconds between strikes: 1.233 until the first start.
    float strikeWait_ = 1.233f;
};
