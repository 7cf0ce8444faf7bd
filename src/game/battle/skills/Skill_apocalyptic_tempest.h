// The apocalyptic tempest: a bat called above the hero flies right carrying a piercing tempest at the
// hero's height.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/skills/ApocalypticTempestBatController.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_apocalyptic_tempest : public SkillActiveController {
public:
    static constexpr int32_t kPoolSize = 2;

    std::optional<engine::Template> m_TempestBatPref;
    engine::Handle<ApocalypticTempestBatController> m_CurTempestBat;
    std::optional<engine::Template> m_Tempest_Pref;

    void LoadPrefab() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnBat();
};
