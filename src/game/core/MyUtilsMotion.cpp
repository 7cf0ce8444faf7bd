// Motion and rotation helpers.
#include "game/core/MyUtilsMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Handle.h"
#include "engine/loop/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/core/SimpleLog.h"

namespace MyUtils {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Works in double because squared float components can overflow or vanish in single precision. The
// result lies in 0 to 180 and does not tell the side: (1, 0) and (0, 2) give 90 in either order.
float unsignedAngle(engine::Vec2 a, engine::Vec2 b) {
    const auto ax = static_cast<double>(a.x), ay = static_cast<double>(a.y);
    const auto bx = static_cast<double>(b.x), by = static_cast<double>(b.y);
    const double lengths = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos would give NaN.
    const double cosine = std::clamp((ax * bx + ay * by) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * (180.0 / std::numbers::pi));
}

engine::TweenHandle boundSequence(engine::GameObject& obj) {
    engine::Handle<engine::GameObject> handle(&obj);
    // The callback holds its own copy of the handle instead of a reference to obj, so it can still
    // be called after this function has returned.
    return engine::TweenManager::current().sequence().setTarget(
        &obj, [handle] { return static_cast<bool>(handle); });
}

}  // namespace

engine::Vec3 Bezier(float t, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Interpolates along both legs, then between the two results. With x values 0, 10, 0 and t 0.5
    // both legs give 5, so the curve is pulled toward p2 without reaching it.
    const engine::Vec3 a = p1 + (p2 - p1) * t;
    const engine::Vec3 b = p2 + (p3 - p2) * t;
    return a + (b - a) * t;
}

engine::Vec2 RotateVector2(engine::Vec2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, c * v.y + s * v.x};
}

float LookToTarget2D(engine::Vec3 dir, float percent) {
    return std::atan2(dir.y, dir.x) * kRadToDeg * percent;
}

float LookToTarget2D(float tan, float percent) {
    // No arctangent is taken here: an argument of 1 with percent 1 gives about 57.3.
    return tan * kRadToDeg * percent;
}

float LookToTarget2D(engine::Vec3 dir, engine::Vec3 SelfDir) {
    return unsignedAngle(dir.xy(), SelfDir.xy());
}

float LookToTarget2D(engine::Vec3 dir, float angleLimit, float self) {
    const float goal = std::atan2(dir.y, dir.x) * kRadToDeg;
    // The factor is a share of the remaining difference, not a fixed number of degrees, so the
    // turn slows as it nears the goal. A frame of 0.02 s with angleLimit 180 covers about 6.3
    // percent of it; the upper clamp prevents overshooting after a long frame.
    const float factor = std::clamp(engine::Time::deltaTime() * angleLimit * kDegToRad, 0.0f, 1.0f);
    // The difference brought into (-180, 180]: the shorter way round.
    float difference = std::fmod(goal - self, 360.0f);
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. Goal 170
    // from self -170 gives 340, which becomes -20.
    if (difference > 180.0f) difference -= 360.0f;
    if (difference <= -180.0f) difference += 360.0f;
    return self + difference * factor;
}

float LookToTarget2D(engine::Vec3 dirV, engine::Vec3 dirS, engine::Vec3 tarP, engine::Vec3 selfP,
                     float angleLimit) {
    const float angle = unsignedAngle(dirV.xy(), dirS.xy());
    SimpleLog::Log("Angle: " + SimpleLog::Text(angle));
    const float turn = std::min(angle, angleLimit);
    // The result is a turn to apply, not a rotation to set, and its sign depends only on the two
    // heights. An angle of 50 with limit 30 gives -30 for a higher target.
    return tarP.y > selfP.y ? -turn : turn;
}

engine::TweenHandle AnimShowByScale(engine::GameObject& obj, float delayTime, float targetScale) {
    obj.setActive(true);
    // Set at once, not as a step of the sequence, so the object does not show at its old scale
    // during the delay.
    obj.transform().setLocalScale({0.0f, 0.0f, 0.0f});
    return boundSequence(obj)
        .appendInterval(delayTime)
        .append(engine::DOScale(obj, 1.2f * targetScale, 0.2f))
        .append(engine::DOScale(obj, targetScale, 0.1f));
}

engine::TweenHandle AnimHideByScale(engine::GameObject& obj, float delayTime) {
    // Read at the call, before the delay, and x stands for all axes. Calling this while a show
    // animation is still growing takes the partial scale as the base of the 1.2 swell.
    const float s = obj.transform().localScale().x;
    return boundSequence(obj)
        .appendInterval(delayTime)
        .append(engine::DOScale(obj, 1.2f * s, 0.1f))
        .append(engine::DOScale(obj, 0.0f, 0.2f));
}

}  // namespace MyUtils
