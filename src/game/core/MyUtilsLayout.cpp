// Interface rectangle and coordinate helpers.
#include "game/core/MyUtilsLayout.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/RectTransformExtensions.h"

namespace MyUtils {

namespace {

// A scale component under a parent of scale `parent`; a zero parent scale cannot be divided by, so the
// world value is kept as it is.
float underParent(float world, float parent) {
    // World 3 under a parent of 2 gives a local 1.5, which the parent multiplies back to 3.
    return parent != 0.0f ? world / parent : world;
}

}  // namespace

// The pivot, the rotation and the parent of rect1 stay as they are, so it covers rect2 only when
// those already agree.
void CloneRectTransform(engine::ui::RectTransform& rect1, const engine::ui::RectTransform& rect2) {
    rect1.setAnchors(rect2.anchorMin(), rect2.anchorMax());
    rect1.setAnchoredPosition(rect2.anchoredPosition());
    rect1.setSizeDelta(rect2.sizeDelta());
    engine::Transform& transform = rect1.transform();
    const engine::Vec3 scale = rect2.transform().localScale();
    // The z scale is rect1's own, read back from its transform, since only x and y are taken over.
    transform.setLocalScale({scale.x, scale.y, transform.localScale().z});
}

// Works through world values, so the two rectangles may sit under different parents. The position
// is written last and therefore decides where origin ends up, whatever the anchor, pivot and size
// changes did to it before.
void FitTo(engine::ui::RectTransform& origin, const engine::ui::RectTransform& target) {
    engine::Transform& transform = origin.transform();
    const engine::Transform& goal = target.transform();
    // With both anchors on one point the size no longer depends on the parent's size.
    origin.setAnchors(s_Center, s_Center);
    origin.setPivot(target.pivot());
    origin.setSize(target.size());
    const engine::Vec3 world = goal.lossyScale();
    // Without a parent the divisor is 1 on each axis, so the world scale becomes the local scale.
    // With a parent scaled 0.5 and a target of world scale 2, the local scale becomes 4.
    const engine::Vec3 parent =
        transform.parent() ? transform.parent()->lossyScale() : engine::Vec3{1.0f, 1.0f, 1.0f};
    transform.setLocalScale(
        {underParent(world.x, parent.x), underParent(world.y, parent.y), underParent(world.z, parent.z)});
    transform.setRotationZ(goal.rotationZ());
    transform.setPosition(goal.position());
}

void Stretch(engine::ui::RectTransform& child) {
    child.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    child.setPivot({0.5f, 0.5f});
    // The anchors sit on the parent's opposite corners, so the size delta is what the child adds
    // to the parent's size; zero makes both sizes equal.
    child.setSizeDelta({0.0f, 0.0f});
    engine::Transform& transform = child.transform();
    transform.setLocalPosition({0.0f, 0.0f, 0.0f});
    transform.setLocalScale({1.0f, 1.0f, 1.0f});
}

// A null object, or one without a rectangle, is left alone. Unlike Stretch, this sets no anchors,
// pivot or scale; it works with those the rectangle already has.
void AutoPositionRectTransform(engine::GameObject* obj) {
    if (obj == nullptr) return;
    engine::ui::RectTransform* rect = engine::ui::rectOf(*obj);
    if (rect == nullptr) return;
    RectTransformExtensions::SetTop(*rect, 0.0f);
    RectTransformExtensions::SetBottom(*rect, 0.0f);
    RectTransformExtensions::SetLeft(*rect, 0.0f);
    RectTransformExtensions::SetRight(*rect, 0.0f);
}

void ForceRebuildLayoutImmediate(engine::ui::RectTransform& rectTransform) {
    engine::ui::rebuildLayoutNow(rectTransform);
}

engine::Vec2 GetLocalPosFromRectTransform(const engine::ui::RectTransform& target, bool ingame) {
    const auto corners = target.worldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Corners 0 and 2 differ in x and corners 0 and 1 in y, so each pair averages to a middle: x
    // of 100 and 300 gives 200.
    engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[1].y) * 0.5f};
    if (ingame) return centre;
    const engine::ui::Canvas* canvas = target.canvas();
    if (canvas == nullptr || canvas->gameObject().getComponent<engine::ui::CanvasScaler>() == nullptr)
        return centre;
    // A centre at x 960 under a canvas scale of 1.5 becomes 640. A zero scale on an axis leaves
    // that coordinate undivided.
    const engine::Vec3 scale = canvas->transform().localScale();
    return {underParent(centre.x, scale.x), underParent(centre.y, scale.y)};
}

engine::Vec3 GetTargetTransform(const engine::Transform& start, const engine::Transform& target) {
    // The difference is already free of start's position, so it is converted as a vector;
    // converting it as a point would subtract that position a second time.
    return start.inverseTransformVector(target.position() - start.position());
}

engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPosition,
                                           const engine::ui::RectTransform& parentRect,
                                           const engine::ui::RectTransform& childRect) {
    engine::Vec2 local;
    if (!parentRect.screenPointToLocalPoint(screenPosition, local)) return {};
    const engine::Vec2 pivot = parentRect.pivot();
    const engine::Vec2 size = parentRect.size();
    const engine::Vec2 anchor = childRect.anchorMax();
    // The local point counts from the parent's pivot. Adding pivot x size makes it count from the
    // lower-left corner, and subtracting anchor x size makes it count from the anchor. With a
    // parent 800 wide, pivot 0.5, local x 100 and anchor 1, that is 400 + 100 - 800 = -300.
    return {pivot.x * size.x + local.x - anchor.x * size.x, pivot.y * size.y + local.y - anchor.y * size.y};
}

// Takes the world position as screen pixels and ignores rotation.
engine::ui::Rect RectTransformToScreenSpace(const engine::ui::RectTransform& transform) {
    const engine::Vec3 scale = transform.transform().lossyScale();
    const engine::Vec2 size = transform.size();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    const engine::Vec3 position = transform.transform().position();
    const engine::Vec2 pivot = transform.pivot();
    // The part of the height above the pivot is height x (1 - pivot.y), so the top edge lies that
    // far above the position. On a screen 1080 high, position y 500, height 200 and pivot 0.5 give
    // 1080 - 500 - 100 = 480.
    return {position.x - width * pivot.x,
            static_cast<float>(engine::Screen::height()) - position.y - height * (1.0f - pivot.y), width,
            height};
}

// The anchored position serves as the lower corner whatever the pivot is, and no scale is applied,
// so the point must be in the same units as the anchored position.
bool CheckPoinInsideRectTransform(engine::Vec2 point, const engine::ui::RectTransform& rt) {
    const engine::Vec2 at = rt.anchoredPosition();
    const engine::ui::Rect rect = rt.rect();
    return at.x <= point.x && point.x <= at.x + rect.width && at.y <= point.y &&
           point.y <= at.y + rect.height;
}

engine::Vec3 GetWorldPosition(engine::Vec2 screenPosition, float z) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the screen point is dropped and only z survives.
    if (camera == nullptr) return {0.0f, 0.0f, z};
    const engine::ScreenInfo screen{engine::Screen::width(), engine::Screen::height()};
    // The camera measures screen points from the top.
    const engine::Vec2 fromTop{screenPosition.x, static_cast<float>(screen.height) - screenPosition.y};
    // On a screen 1080 high, a point at y 200 from the bottom reaches the camera as 880.
    return camera->screenToWorldPoint(fromTop, screen, z);
}

}  // namespace MyUtils
