// Bullet flights: start by fly type, homing steering, facing and lifetime, end and pool return.
#include "game/battle/combatants/BulletController.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/MyUtilsMotion.h"

namespace {

// A launch resets the state left by the previous flight, then sets velocity and timing by fly
// type. After that the fixed step steers homing shots and compares the physics clock with start
// time plus lifetime, while the late step turns lobbed shots along their path. Flights finish in
// End, which runs the one-shot action and gives the object back; the ended flag keeps that from
// happening twice per launch.
engine::Vec2 normalised(engine::Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0.0f ? engine::Vec2{v.x / length, v.y / length} : engine::Vec2{0.0f, 0.0f};
}

float degrees(engine::Vec2 v) {
    return std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

// Each launch takes a fresh damage id when a manager exists. The trail is cleared so that it does
// not reach back to the last flight, and enabled because End switched it off.
void BulletController::ResetData() {
    if (InGameManager* manager = InGameManager::getInstance()) m_DmgIDInstance = manager->GenDamInstanceID();
    if (engine::TrailRenderer* trail = m_Trail.get()) {
        trail->clear();
        trail->setEmitting(true);
        trail->setEnabled(true);
    }
}

void BulletController::StartMove(engine::Vec2 targetPos, engine::Vec2 moveDirect, BulletFlyType flyType) {
    ResetData();
    m_FlyType = flyType;
    IS_ACTIVE = true;
    ended_ = false;
    switch (flyType) {
        case BulletFlyType::Forward:
            StartForward(targetPos);
            break;
        case BulletFlyType::Homing:
            StartHoming(moveDirect);
            break;
        case BulletFlyType::Curve:
            StartCurve(targetPos, moveDirect);
            break;
        default:
            break;
    }
}

void BulletController::StartForward(engine::Vec2 targetPos) {
    // A target on the bullet's own position gives a zero direction, so the bullet stays put until
    // its lifetime ends.
    const engine::Vec2 direction = normalised(targetPos - transform().position().xy());
    m_MoveDirection = direction;
    transform().setLocalRotationZ(
        MyUtils::LookToTarget2D(engine::Vec3{direction.x, direction.y, 0.0f}, 1.0f));
    if (engine::Rigidbody2D* body = m_Rigidbody.get()) {
        body->setBodyType(engine::BodyType::Kinematic);
        body->setVelocity(direction * m_Speed);
    }
    // The end check reads this same clock. With the default range 10 and speed 5 the flight lasts
    // 2 seconds.
    m_StartTime = engine::fixedStepTime();
    // A speed of 0 or below gives no finite lifetime: the late update ends such a flight at once.
    m_LifeTime = m_Speed > 0 ? m_Range / m_Speed : 0.0f;
}

// Leaves m_LifeTime as it was set beforehand, unlike the other two starts. The direction given is
// just the first heading; steering towards homing_target_position follows in the fixed step.
void BulletController::StartHoming(engine::Vec2 moveDirect) {
    const engine::Vec2 direction = normalised(moveDirect);
    m_MoveDirection = direction;
    transform().setRotationZ(MyUtils::LookToTarget2D(engine::Vec3{direction.x, direction.y, 0.0f}, 1.0f));
    if (engine::Rigidbody2D* body = m_Rigidbody.get()) {
        body->setBodyType(engine::BodyType::Kinematic);
        body->setVelocity(direction * m_Speed);
    }
    m_StartTime = engine::fixedStepTime();
}

void BulletController::StartCurve(engine::Vec2 targetPos, engine::Vec2 moveDirect) {
    ResetData();
    engine::Rigidbody2D* body = m_Rigidbody.get();
    if (body != nullptr && body->isSleeping()) body->wakeUp();
    // The launch angle is fixed at about 22 degrees above the horizontal, (0.928, 0.371) to the
    // right, so the solving below is for speed alone.
    const engine::Vec2 d =
        normalised(moveDirect.x >= 0 ? engine::Vec2{5.0f, 2.0f} : engine::Vec2{-5.0f, 2.0f});
    const engine::Vec2 p = transform().position().xy();
    const float dx = targetPos.x - p.x;
    const float dy = targetPos.y + 0.1f - p.y;
    const float k = 2.0f * moveDirect.x * (dx * d.y - dy * d.x);
    const float gravityScale = body != nullptr ? body->gravityScale() : 1.0f;
    const float n = gravityScale * 9.81f * dx * dx;
    // The root is taken only when n and k share a sign; otherwise, as with zero gravity, 3 is
    // used. With gravity scale 1, moveDirect.x 1, dx 1 and dy 0, n / k is 9.81 / 0.743 and v about
    // 3.63, which the default cap then cuts to 2.5.
    float v = (k != 0 && n * k > 0) ? std::sqrt(n / k) : 3.0f;
    v = std::min(v, curve_MaxSpeed);
    float vx = v * d.x;
    if (body != nullptr) {
        body->setSimulated(true);
        // Gravity bends the path only of a dynamic body, and a pooled bullet may still be
        // kinematic from a straight flight.
        body->setBodyType(engine::BodyType::Dynamic);
        body->setConstraints(engine::BodyConstraints::None);
        body->setVelocity(d * v);
        body->setAngularVelocity(0.0f);
        vx = body->velocity().x;
    }
    m_Range = std::abs(targetPos.x - p.x);
    m_StartTime = engine::fixedStepTime();
    // Time to cover the horizontal distance plus a quarter second: 4.64 units at 2.32 per second
    // give 2.25 seconds.
    m_LifeTime = (vx != 0 ? m_Range / std::abs(vx) : 0.0f) + 0.25f;
}

void BulletController::fixedUpdate() {
    OnFixedStep();
    EndWhenLifetimeOver();
}

void BulletController::EndWhenLifetimeOver() {
    if (InGameManager::IS_PAUSE || !IS_ACTIVE || ended_) return;
    // Written as a negation so that a NaN speed counts as stalled too.
    const bool stalled = m_FlyType == BulletFlyType::Forward && !(m_Speed > 0);
    // Fixed steps add up to the lifetime with rounding error: the step that reaches it within a
    // microsecond ends the flight.
    if (stalled || engine::fixedStepTime() + 1e-6 >= m_StartTime + m_LifeTime) End();
}

void BulletController::OnFixedStep() {
    if (m_FlyType == BulletFlyType::Homing) UpdateHoming();
}

void BulletController::UpdateHoming() {
    engine::Rigidbody2D* body = m_Rigidbody.get();
    if (body == nullptr) return;
    const engine::Vec2 b = body->position();
    const engine::Vec2 u = normalised(homing_target_position.xy() - b);
    const float angle = transform().rotationZ() * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 r{std::cos(angle), std::sin(angle)};
    // The cross product is the sine of the angle from the target direction to the facing. Facing
    // right with the target straight up gives -1, so the negated rate turns counterclockwise at
    // full strength; dead ahead gives 0.
    const float turn = u.x * r.y - u.y * r.x;
    body->setAngularVelocity(-turn * homing_rorate_speed);
    // Flies along the facing, not straight at the target, which is what makes the path curve.
    body->setVelocity(r * m_Speed);
}

void BulletController::OnLateStep() {
    if (InGameManager::IS_PAUSE || !IS_ACTIVE) return;
    if (m_FlyType == BulletFlyType::Curve && m_Sprite) {
        if (const engine::Rigidbody2D* body = m_Rigidbody.get())
            transform().setRotationZ(degrees(body->velocity()));
    }
}

void BulletController::End() {
    if (ended_) return;
    // Set before the action runs, so an action that calls End again returns at once.
    ended_ = true;
    if (onEnd) {
        // The member is emptied before the call, so a new action set from inside this one is kept.
        std::function<void()> action = std::exchange(onEnd, nullptr);
        action();
    }
    PlaySoundImpact();
    if (engine::TrailRenderer* trail = m_Trail.get()) trail->setEnabled(false);
    IS_ACTIVE = false;
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // A bullet the pool does not take back is switched off instead.
    if (pools == nullptr || !pools->despawn(&gameObject())) gameObject().setActive(false);
}

void BulletController::SpawnPooledImpact(const std::optional<engine::Template>& impact, engine::Vec3 position,
                                         float seconds) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !impact) return;
    engine::GameObject* object = pools->spawn(*impact, position);
    if (object == nullptr) return;
    const engine::Handle<engine::GameObject> handle(object);
    // Both the effect and the pools may be gone when the delay is over, so both are looked up
    // again then.
    engine::callAfterFixedDelay(seconds, [handle] {
        engine::GameObject* spawned = handle.get();
        engine::ObjectPools* live = engine::ObjectPools::current();
        if (spawned != nullptr && live != nullptr) live->despawn(spawned);
    });
}
