// The eye of the emperor eyes: part of the skill's object, it hangs where the skill placed it and drops its
// shots one by one, each leaving straight down and then homing in on the hero's target.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/skills/SkillActiveController.h"

class HeroBulletController;
struct WaitForSeconds;

class EmperorEyesController : public engine::Component {
public:
    static constexpr float kShotSpeed = 13;
    static constexpr float kShotLifetime = 6;

    engine::Handle<HeroController> m_Hero;
    std::optional<engine::Template> m_Bullet_Pref;
    engine::Handle<SkillActiveController> m_SkillEmperorEyes;
    engine::Handle<engine::GameObject> fire_point;
    int32_t bullet_count = 10;
    float bullet_delta_time = 0.3f;
    const WaitForSeconds* waitForSeconds = nullptr;

    // Its data from the skill file's "eye" section: "fields" and the shot template.
    void ApplyTemplateData(const nlohmann::json& data);

    void StartSkill();
    engine::Task<void> IESpawnBullet();
    void SpawnBullet();
    void FireBullet(HeroBulletController* bullet);
};
