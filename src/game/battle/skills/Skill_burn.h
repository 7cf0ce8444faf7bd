// The burn: a fire bomb thrown in an arc at the aim point, then a burning patch there that strikes around
// itself at even ticks until the skill stops.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

namespace engine {
class GameObject;
}

class Skill_burn : public SkillActiveController {
public:
    static constexpr int32_t kAreaCapacity = 20;
    static constexpr int32_t kBombPoolSize = 10;

    int32_t burn_time = 6;
    std::optional<engine::Template> bullet_burn;
    std::optional<engine::Template> fire_burn_ref;
    engine::Handle<engine::GameObject> fire_burn;
    float deltatime_burn = 0;
    float throw_time = 0.4f;
    float burn_radius = 1;
    double m_DmgRatio = 0;

    void StartSkill() override;
    void ApplyData() override;
    void LoadPrefab() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnBomb();
    engine::Task<void> StartBurn(engine::Vec2 pos);
    void SpawnFireBurn(float x, float y);
    void SetDamage(float x, float y);

private:
    void DestroyFireBurn();

    bool hasRatio_ = false;
};
