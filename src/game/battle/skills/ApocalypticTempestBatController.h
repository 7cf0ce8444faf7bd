// The bat of the apocalyptic tempest: it appears, then flies right at a steady speed for its lifetime
// with a piercing tempest alongside it at the hero's height, and vanishes with that tempest.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/HeroController.h"

class ApocalypticTempestBatController : public engine::Component {
public:
    static constexpr const char* APPEAR_ANIMATION = "appear";
    static constexpr const char* RUN_ANIMATION = "run";

    engine::Handle<HeroController> m_Hero;
    float m_DmgRatio = 0;
    float m_LifeTime = 0;
    engine::Handle<engine::SkeletonAnimation> m_AnimBat;
    std::optional<engine::Template> m_Tempest_Pref;
    engine::Handle<HeroBulletController> m_CurrentTempest;
    float m_Speed = 4;
    float m_Range = 10;
    engine::Handle<engine::Rigidbody2D> m_Rigidbody;
    engine::Vec2 m_MoveDirection{};
    float currentLifeTime = 0;
    bool CAN_ATTACK = false;

    // Its data from the skill file's companion section: "fields" and the tempest template.
    void ApplyTemplateData(const nlohmann::json& data);

    // Its start for a use, once the skill has given it its hero, ratio and lifetime.
    void Activate();
    void StartAttack();
    void SpawnTempest();
    void Despawn();

protected:
    // The flight's lifetime counts down each fixed step.
    void fixedUpdate() override;
};
