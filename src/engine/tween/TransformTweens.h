// Tweens of a game object's transform, bound to the object's life: they stop (without touching it) once
// the object is destroyed or returned to its pool, and KillTweens frees them at once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle DOMove(GameObject& object, Vec3 end, float duration);
TweenHandle DOLocalMove(GameObject& object, Vec3 end, float duration);
TweenHandle DOScale(GameObject& object, Vec3 end, float duration);
TweenHandle DOScale(GameObject& object, float end, float duration);
TweenHandle DOLocalRotateZ(GameObject& object, float endDegrees, float duration);
// Turns about the object's own x and y axes (seen as a squash across the screen); the Vec3 form tweens the
// x, y and z angles together.
TweenHandle DOLocalRotateX(GameObject& object, float endDegrees, float duration);
TweenHandle DOLocalRotateY(GameObject& object, float endDegrees, float duration);
TweenHandle DOLocalRotate(GameObject& object, Vec3 endDegrees, float duration);
// Kills the object's tweens (completing them when asked); returns how many.
int32_t DOKill(GameObject& object, bool complete = false);

}  // namespace engine
