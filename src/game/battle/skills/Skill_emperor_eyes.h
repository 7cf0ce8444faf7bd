// The emperor eyes: an eye opens a little above and right of the hero and drops its ten homing shots over
// the skill's duration less a second.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "game/battle/skills/EmperorEyesController.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_emperor_eyes : public SkillActiveController {
public:
    static constexpr int32_t kBulletPoolSize = 5;

    engine::Handle<EmperorEyesController> emperorEyesController;

    void LoadPrefab() override;
    void StartSkill() override;
    // Builds the eye on a child of the skill object from the file's "eye" section: its figure, fire point,
    // fields and shot.
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnEye();
};
