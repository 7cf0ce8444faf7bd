// Critically damped smoothing and capped steps toward a target, for followers such as cameras and scroll
// views. The time step is given, so the same inputs give the same path.
#pragma once

#include "engine/core/Vector.h"

namespace engine {

// One step of a critically damped spring from `current` toward `target`, reaching it in about
// `smoothTime` seconds; `velocity` carries the state between steps. No speed cap. The result never passes
// the target: on the step that would overshoot it lands on the target with velocity 0.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// `current` moved toward `target` by at most `maxDelta` (the target itself when nearer); a negative
// `maxDelta` moves away.
float moveTowards(float current, float target, float maxDelta);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);

}  // namespace engine
