// The eagle hugs bomb: an eagle called over the fight drops its bombs on the hero's target for the skill's
// duration.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/skills/EagleHugBomb.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_eagle_hugs_bomb : public SkillActiveController {
public:
    static constexpr int32_t kEaglePoolSize = 2;
    static constexpr int32_t kEagleUsePoolSize = 3;
    static constexpr int32_t kBombPoolSize = 10;

    std::optional<engine::Template> m_EaglePref;
    engine::Handle<EagleHugBomb> m_Eagle;
    std::optional<engine::Template> m_Bomb_Ref;

    void LoadPrefab() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnEagle();
};
