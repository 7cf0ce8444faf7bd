// The light comes from dust: a light rises below the hero's target and strikes around the target after a
// delay, unless the skill ends first.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

class EnemyController;

class Skill_light_comes_from_dust : public SkillActiveController {
public:
    static constexpr const char* APPEAR_ANIMATION = "appear";
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr int32_t kPoolSize = 3;
    static constexpr float kEffectLifetime = 4.0f;

    std::optional<engine::Template> animPref;
    float skillAoeRadius = 3;
    float attackDelay = 1.8f;

    void StartSkill() override;
    void LoadPrefab() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnSkill();
    EnemyController* GetEnemy() const;
    engine::Task<void> IESetDamage(float delay);
    void SetDamage();
};
