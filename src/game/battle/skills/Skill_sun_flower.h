// The sun flower: a sunflower planted one unit right of the hero that shoots at the hero's target until the
// skill stops or 6 s have passed.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/battle/skills/SunFlowerController.h"

class Skill_sun_flower : public SkillActiveController {
public:
    static constexpr int32_t kFlowerPoolSize = 10;
    static constexpr float kFlowerLifetime = 6;

    std::optional<engine::Template> sun_flower_Pref;
    engine::Handle<SunFlowerController> cur_sun_flower;

    void LoadPrefab() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnSkill();
    void DespawnFlower();
};
