// The mega bullet: a large piercing shot moved by a tween along a direction fixed at its start, damaging
// each enemy it passes once per flight (one damage instance) up to m_Pierce enemies, and breakable objects.
#pragma once

#include <cstdint>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/MoveDirect.h"

class MegaBulletController : public engine::Component, public engine::ContactHandler {
public:
    // Speeds at or below this are raised to kDefaultSpeed when a flight starts.
    static constexpr float kMinSpeed = 10;
    static constexpr float kDefaultSpeed = 20;

    float m_Dam = 100;
    float m_Range = 40;
    float m_Speed = kDefaultSpeed;
    int32_t m_Pierce = 100;
    MoveDirect m_MoveDirect = MoveDirect::Right;
    engine::Handle<HeroController> m_HeroController;
    engine::Handle<engine::SkeletonAnimation> m_SprBullet;
    engine::Handle<engine::TrailRenderer> m_Trail;
    engine::Handle<engine::Collider2D> m_Collider;
    // Enemies the current flight has hit; once it reaches m_Pierce, further enemies are passed untouched.
    int32_t m_PierceCount = 0;
    engine::Handle<engine::GameObject> m_TargetMove;
    engine::Vec3 m_TargetPos{};
    int32_t m_DamInstanceID = 0;

    void StartMove(MoveDirect direct);
    void StartMove(engine::GameObject* target);
    void StartMove(engine::Vec3 targetPos);
    void ForceDestroy();
    void EndMove();

protected:
    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ResetFlight();
    void Move();
};
