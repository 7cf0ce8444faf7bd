// MyUtils on interface rectangles: copying and fitting one rectangle over another (tutorial masks, flying
// coins and counters), filling a parent, rebuilding a layout at once, and converting between screen, world
// and interface coordinates. Screen points are pixels with the origin at the bottom-left, y up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace MyUtils {

// Both anchors of a rectangle placed by FitTo.
inline constexpr engine::Vec2 s_Center{0.5f, 0.5f};

// Anchors, anchored position, size delta and the x and y of the local scale of `rect2`, onto `rect1`.
void CloneRectTransform(engine::ui::RectTransform& rect1, const engine::ui::RectTransform& rect2);
// Puts `origin` exactly over `target`: its pivot, world position and rotation, its size, and a local scale
// that gives `target`'s world scale under `origin`'s parent; both anchors at the centre.
void FitTo(engine::ui::RectTransform& origin, const engine::ui::RectTransform& target);
// Fills the parent: anchors (0, 0) to (1, 1), centred pivot, no size delta, at the origin, scale 1.
void Stretch(engine::ui::RectTransform& child);
// All four edge offsets 0 when the object has a rectangle.
void AutoPositionRectTransform(engine::GameObject* obj);
void ForceRebuildLayoutImmediate(engine::ui::RectTransform& rectTransform);

// The centre of the rectangle's world corners. Unless `ingame`, divided by the local scale of the scaler's
// object of the nearest enclosing canvas (when it has a scaler): canvas units rather than screen pixels.
engine::Vec2 GetLocalPosFromRectTransform(const engine::ui::RectTransform& target, bool ingame);
// From `start`'s world position to `target`'s, in `start`'s local axes and scale.
engine::Vec3 GetTargetTransform(const engine::Transform& start, const engine::Transform& target);
// The anchored position for `childRect` under `parentRect` that puts it at a screen point, measured from
// the child's upper anchor; (0, 0) when the point cannot be mapped into the parent.
engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPosition,
                                           const engine::ui::RectTransform& parentRect,
                                           const engine::ui::RectTransform& childRect);
// The rectangle on screen, its y measured from the top of the screen.
engine::ui::Rect RectTransformToScreenSpace(const engine::ui::RectTransform& transform);
// Whether `point` lies in the box from the anchored position spanning the rectangle's size (edges count).
bool CheckPoinInsideRectTransform(engine::Vec2 point, const engine::ui::RectTransform& rt);
// Where the main camera's ray through the screen point meets the plane z = `z`; (0, 0, z) without a camera.
engine::Vec3 GetWorldPosition(engine::Vec2 screenPosition, float z);

}  // namespace MyUtils
