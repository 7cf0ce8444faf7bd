// MyUtils for motion in the 2D scene: a quadratic Bezier path (coin flights), turning vectors, the
// z rotations that point sprites along a direction (bullets, effects), and the pop-in and pop-out scale
// animations. Angles are degrees, counter-clockwise positive; a rotation is an angle about z.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace MyUtils {

// The point at `t` (clamped to 0..1) of the quadratic Bezier curve from p1 through p2 to p3.
engine::Vec3 Bezier(float t, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
engine::Vec2 RotateVector2(engine::Vec2 v, float degrees);

// atan2(dir.y, dir.x) x `percent`.
float LookToTarget2D(engine::Vec3 dir, float percent);
// `tan`, an angle in radians, in degrees x `percent`.
float LookToTarget2D(float tan, float percent);
// The unsigned angle between the x-y parts of `dir` and `SelfDir` (0 when either is about zero length).
float LookToTarget2D(engine::Vec3 dir, engine::Vec3 SelfDir);
// From rotation `self` toward the direction of `dir` by the factor frame time x `angleLimit` x pi/180
// (clamped to 0..1), along the shorter way round.
float LookToTarget2D(engine::Vec3 dir, float angleLimit, float self);
// The unsigned angle between `dirV` and `dirS`, at most `angleLimit`: turned clockwise when the target
// point lies above the own point, counter-clockwise otherwise. Logs "Angle: " and the angle.
float LookToTarget2D(engine::Vec3 dirV, engine::Vec3 dirS, engine::Vec3 tarP, engine::Vec3 selfP,
                     float angleLimit);

// Activates `obj` at scale 0; after `delayTime` it grows to 1.2 x `targetScale` in 0.2 s and settles at
// `targetScale` in 0.1 s. Game time. The sequence is bound to the object (DOKill on it stops it).
engine::TweenHandle AnimShowByScale(engine::GameObject& obj, float delayTime, float targetScale);
// After `delayTime`, 1.2 x its current x scale in 0.1 s, then 0 in 0.2 s; the object stays active.
engine::TweenHandle AnimHideByScale(engine::GameObject& obj, float delayTime);

}  // namespace MyUtils
