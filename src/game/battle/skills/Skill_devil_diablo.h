// The devil diablo: a devil appears at the hero's target, darkens while it charges, then strikes all
// around it and heals the hero; the skill's stop sends it back to its pool.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/skills/DevilDiabloController.h"
#include "game/battle/skills/SkillActiveController.h"

class EnemyController;

class Skill_devil_diablo : public SkillActiveController {
public:
    static constexpr int32_t kPoolSize = 10;

    std::optional<engine::Template> devilDiablo;
    engine::Handle<DevilDiabloController> currentDiablo;

    void StartSkill() override;
    void LoadPrefab() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnDiablo();
    EnemyController* GetEnemy() const;
};
