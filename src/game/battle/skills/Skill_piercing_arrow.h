// The piercing arrow: one arrow loosed to the right, level with the hero, passing through everything on its
// way whatever the target.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_piercing_arrow : public SkillActiveController {
public:
    static constexpr int32_t kArrowPoolSize = 10;

    std::optional<engine::Template> m_Arrow_Ref;

    void LoadPrefab() override;
    void StartSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnArrow();
};
