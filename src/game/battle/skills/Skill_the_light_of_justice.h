// The light of justice: swords appear one after another ahead of the hero, follow it briefly, then strike
// where they stand; all are removed when the skill's time is over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

namespace engine {
class GameObject;
}

class Skill_the_light_of_justice : public SkillActiveController {
public:
    static constexpr const char* kSwordCountKey = "skill_the_light_of_justice_sword_count";
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr int32_t kExtraPooled = 5;

    std::optional<engine::Template> m_JusticeSword_Ref;
    int32_t justiceSwordCount = 6;
    float explosionRadius = 1;
    float spawnDeltaTime = 0.3f;
    float summonDelayTime = 0.5f;
    float swordFlyDeltaTime = 1.55f;
    bool IS_ON = false;
    float currentLifeTime = 0;
    std::vector<engine::Handle<engine::GameObject>> listDespawnBullet;

    void StartSkill() override;
    void LoadPrefab() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void SpawnJusticeSwords();
    engine::Task<void> IESpawnJusticeSwordGroup();
    void SpawnJusticeSword();
    engine::Task<void> FollowHero(engine::Handle<engine::GameObject> sword);
    engine::Task<void> SetDamageAfterSeconds(engine::Handle<engine::GameObject> sword, float seconds,
                                             std::function<void()> onDone);
    void DespawnSwords();

protected:
    // A skill object made for use takes the configured sword count.
    void awake() override;
    // The skill's lifetime counts fixed steps.
    void fixedUpdate() override;

private:
    float swordWait_ = 0.5f;
};
