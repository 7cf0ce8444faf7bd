// The death calls: a reaper appears beside the hero's target and, after a delay, strikes whatever the hero
// targets at that moment.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

class EnemyController;

class Skill_death_calls : public SkillActiveController {
public:
    static constexpr const char* APPEAR_ANIMATION = "appear";
    static constexpr int32_t kPoolSize = 10;
    static constexpr float kStrikeDelay = 3.0f;
    static constexpr float kEffectLifetime = 6.0f;

    std::optional<engine::Template> anim_pref;

    void StartSkill() override;
    void LoadPrefab() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnSkill();
    EnemyController* GetEnemy() const;
    engine::Task<void> IESetDamage(float delay);
    void SetDamage();
};
