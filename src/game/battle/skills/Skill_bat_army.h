// The bat army: a swarm hangs over the spot of the target chosen at the cast and bites everything near it
// at even intervals until the skill stops.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

namespace engine {
class GameObject;
}

class Skill_bat_army : public SkillActiveController {
public:
    static constexpr int32_t kSwarmPoolSize = 5;
    static constexpr int32_t kBiteCapacity = 20;

    std::optional<engine::Template> bat_particle_Pref;
    engine::Handle<engine::ParticleSystem> bat_particle;
    bool IS_ACTIVE = false;
    float m_DamRadius = 1;
    float m_DamDeltaTime = 0.5f;
    double m_DamRatio = 0;

    void LoadPrefab() override;
    void ApplyData() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnBat();
    engine::Task<void> StartBurn(engine::Vec2 pos);
    void SetDamage(engine::Vec2 pos);
    void DespawnBat();

    // Where the swarm of this use hangs; kept from the cast.
    engine::Vec2 SwarmSpot() const { return spot_; }

private:
    engine::Vec2 spot_{};
    engine::Handle<engine::GameObject> swarm_;
    bool hasRatio_ = false;
};
