// The ultimate rainbow: rainbows appear above the hero one after another, hang for a second, then dive at
// the hero's target of that moment and strike around the point they were aimed at.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_ultimate_rainbow : public SkillActiveController {
public:
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr int32_t kPoolPerKind = 2;
    static constexpr size_t kMaxKinds = 7;
    static constexpr float kRainbowSpacing = 0.3f;
    static constexpr float kHangSeconds = 1.0f;
    static constexpr float kDiveSpeed = 8.0f;

    std::vector<engine::Template> listRainbowPref;
    int32_t rainbowCount = 7;
    float explosionRadius = 2;
    // Derived on the template only; a cast keeps its own spacing.
    float rainbowdeltaTime = 0;
    // The length of (4, -2).
    float range = std::sqrt(20.0f);

    void StartSkill() override;
    void LoadPrefab() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnRainbowUltimate();
    engine::Task<void> IESpawnRainbowGroup();
    void SpawnRainbow(engine::Vec2 start, int32_t kind);
    engine::Task<void> StrikeAfterSeconds(engine::Handle<HeroBulletController> rainbow, engine::Vec2 start,
                                          float seconds);
    void SetDamage(float x, float y);

private:
    // Spawned and not launched yet: back to their pools when the skill stops.
    std::vector<engine::Handle<HeroBulletController>> waiting_;
};
