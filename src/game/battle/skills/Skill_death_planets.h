// The death planets: three planets fall from above the hero, piercing what they pass through, each bursting
// where it lands on the ground line.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_death_planets : public SkillActiveController {
public:
    static constexpr int32_t kPlanetPoolSize = 2;
    static constexpr int32_t kBurstCapacity = 30;
    static constexpr float kBurstRadius = 5;
    static constexpr float kFallHeight = 2.5f;
    static constexpr float kFallRange = 2.5f;

    std::optional<engine::Template> blackDeathPlanetPref;
    std::optional<engine::Template> greenDeathPlanetPref;
    std::optional<engine::Template> yellowDeathPlanetPref;

    void LoadPrefab() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnDeathPlanets();
    void SpawnPlanet(engine::Vec2 startPos, const std::optional<engine::Template>& planet);
    void SetDamage(engine::Vec2 pos);
};
