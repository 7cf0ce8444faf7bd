// Smooth-damp (a critically damped spring, integrated with a rational approximation of exp) and
// move-towards.
#include "engine/core/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Moves values toward a target, either as a damped spring whose velocity the caller keeps or by a
// capped step. Both spring versions take their coefficients from spring() and snap to the target
// once a step passes it. The Vec2 versions run the Vec3 ones with z at 0.
struct Spring {
    float omega;
    float decay;
};

Spring spring(float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // Stands in for exp(-x): smoothTime 0.5 and deltaTime 0.25 give omega 4, x 1 and decay 1 /
    // 2.715, about 0.368.
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const Spring s = spring(smoothTime, deltaTime);
    const float change = current - target;
    const float temp = (velocity + s.omega * change) * deltaTime;
    velocity = (velocity - s.omega * temp) * s.decay;
    float output = target + (change + temp) * s.decay;
    // Coming from below, a result above the target has passed it; coming from above, one at or
    // below it has. Both tests then agree.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const Spring s = spring(smoothTime, deltaTime);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + change * s.omega) * deltaTime;
    velocity = (velocity - temp * s.omega) * s.decay;
    Vec3 output = target + (change + temp) * s.decay;
    // Passing the target shows as the remaining way and the step pointing in opposite directions.
    const Vec3 toTarget = target - current;
    const Vec3 beyond = output - target;
    if (toTarget.x * beyond.x + toTarget.y * beyond.y + toTarget.z * beyond.z > 0.0f) {
        output = target;
        velocity = {};
    }
    return output;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    Vec3 v3 = velocity;
    const Vec3 out = smoothDamp(Vec3(current), Vec3(target), v3, smoothTime, deltaTime);
    velocity = v3.xy();
    return out.xy();
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    // The sign test matters because squaring hides it: at distance 3, maxDelta -5 would pass 9 <=
    // 25 and land on the target instead of moving away. A zero distance returns here, before the
    // division by length.
    if (squared == 0.0f || (maxDelta >= 0.0f && squared <= maxDelta * maxDelta)) return target;
    const float length = std::sqrt(squared);
    return current + d * (maxDelta / length);
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta) {
    return moveTowards(Vec3(current), Vec3(target), maxDelta).xy();
}

}  // namespace engine
