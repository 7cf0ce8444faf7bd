// The base of every physical shot of a fight: a straight, lobbed or homing flight from the bullet's
// position, its lifetime, and its return to the object pool at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "game/core/EnumNames.h"

enum class BulletFlyType : int32_t { None = 0, Forward = 1, Curve = 2, Homing = 3 };

template <>
struct EnumNames<BulletFlyType> {
    static constexpr EnumName<BulletFlyType> entries[] = {{BulletFlyType::None, "None"},
                                                          {BulletFlyType::Forward, "Forward"},
                                                          {BulletFlyType::Curve, "Curve"},
                                                          {BulletFlyType::Homing, "Homing"}};
};

class BulletController : public engine::Component, public engine::ContactHandler {
public:
    bool IS_ACTIVE = false;
    engine::Handle<engine::SpriteRenderer> m_Sprite;
    engine::Handle<engine::ParticleSystem> m_Particle;
    engine::Handle<engine::TrailRenderer> m_Trail;
    engine::Handle<engine::Rigidbody2D> m_Rigidbody;
    BulletFlyType m_FlyType = BulletFlyType::Forward;
    float m_DmgRatio = 1;
    float m_Speed = 5;
    float m_Range = 10;
    float m_Scale = 1;
    bool m_IsPiercing = false;
    engine::Vec2 m_MoveDirection{};
    int32_t m_DmgIDInstance = 0;
    float curve_MaxSpeed = 2.5f;
    float curve_MinSpeed = 0.01f;
    float homing_rorate_speed = 500;
    engine::Vec3 homing_target_position{};
    float m_Knockback = 0;
    // Game time in seconds; kept as the clock's own type so a lifetime ends on the exact step.
    double m_StartTime = 0;
    float m_LifeTime = 5;
    // Runs once at the end of the flight it was set for, then is cleared: a pooled bullet never runs an
    // earlier shooter's action.
    std::function<void()> onEnd;

    // The physics step: homing steering while the flight is a homing one.
    virtual void OnFixedStep();
    virtual void StartMove(engine::Vec2 targetPos, engine::Vec2 moveDirect, BulletFlyType flyType);
    // Facing of a lobbed shot; nothing while the battle is paused or the bullet is idle.
    virtual void OnLateStep();
    // Ends the flight and returns the bullet to its pool; nothing for a bullet already ended.
    virtual void End();
    virtual void ResetData();
    virtual void PlaySoundImpact() {}

    // Ended and not launched since (back in its pool, or never started).
    bool IsEnded() const { return ended_; }

protected:
    void onEnable() override { ended_ = false; }
    void fixedUpdate() override;
    void lateUpdate() override { OnLateStep(); }
    void UpdateHoming();
    // An impact effect from its pool at a position, sent back after `seconds` of game time.
    static void SpawnPooledImpact(const std::optional<engine::Template>& impact, engine::Vec3 position,
                                  float seconds);

private:
    // The lifetime ends on a fixed step, so a flight lasts the same whatever the frame rate.
    void EndWhenLifetimeOver();
    void StartForward(engine::Vec2 targetPos);
    void StartHoming(engine::Vec2 moveDirect);
    void StartCurve(engine::Vec2 targetPos, engine::Vec2 moveDirect);

    bool ended_ = false;
};
