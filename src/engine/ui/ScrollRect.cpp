// Scroll view dragging, coasting, elastic bounds, normalised position and gliding.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Smoothing.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

// How far an over-stretched content moves for a pull beyond the bounds: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize but never reaches it. With a view of 100, a pull of 100 moves
    // the content about 35.5 and a pull of 200 about 52.4.
    return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Eases a glide in and out: the slope is zero at both ends, and t = 0.25 gives about 0.16 while
// 0.5 stays 0.5.
float smoothstep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return *v;
    return ensureRect(gameObject());
}

// Negative, infinite or NaN values are ignored and the old setting stays.
void ScrollRect::setElasticity(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0.0f) elasticity_ = seconds;
}

// Clamping to 1 at most keeps coasting from gaining speed.
void ScrollRect::setDecelerationRate(float rate) {
    if (std::isfinite(rate)) decelerationRate_ = std::clamp(rate, 0.0f, 1.0f);
}

void ScrollRect::stopMovement() {
    velocity_ = {};
    glide_.active = false;
}

Vec2 ScrollRect::contentSize() const {
    const RectTransform* content = content_.get();
    return content ? content->size() : Vec2{};
}

bool ScrollRect::measurable() const {
    const Vec3 scale = viewport().transform().lossyScale();
    return std::abs(scale.x) > 1e-6f && std::abs(scale.y) > 1e-6f;
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewport().rect();
    return {r.min(), r.max()};
}

// Bounds of the content in the viewport's local space, so they compare directly with viewBounds.
// Taking the extremes of all corners gives an upright box even for rotated content.
ScrollRect::Bounds ScrollRect::contentBounds() const {
    const RectTransform* content = content_.get();
    if (content == nullptr) return {};
    const Transform& view = viewport().transform();
    const auto corners = content->worldCorners();
    Vec2 lo = view.inverseTransformPoint(corners[0]).xy();
    Vec2 hi = lo;
    for (const Vec3& c : corners) {
        const Vec2 p = view.inverseTransformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Bounds v = viewBounds();
    Vec2 size = hi - lo;
    Vec2 centre = (lo + hi) * 0.5f;
    const Vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = component(v.size(), axis) - component(size, axis);
        if (excess > 0.0f) {
            // Growing the box about the pivot keeps the pivot's edge in place. For a view 100 high
            // and content from 30 to 70 with pivot 1, the excess is 60 and the centre drops from
            // 50 to 20, so the box runs from -30 to 70 and the top edge stays.
            setComponent(centre, axis, component(centre, axis) - excess * (component(pivot, axis) - 0.5f));
            setComponent(size, axis, component(v.size(), axis));
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction that would bring the content back inside the bounds after it moved by `delta`;
// zero when no gap shows. Axes that are switched off get no correction.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted || !measurable()) return offset;
    const Bounds v = viewBounds();
    Bounds c = contentBounds();
    if (horizontal_) {
        c.min.x += delta.x;
        c.max.x += delta.x;
        // A view from 0 to 100 with content from 10 to 210 gives -10. Only one side can have a
        // gap, since contentBounds is at least view-sized, and the small tolerance keeps rounding
        // errors from counting as one.
        if (c.min.x > v.min.x + 0.001f)
            offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x - 0.001f)
            offset.x = v.max.x - c.max.x;
    }
    if (vertical_) {
        c.min.y += delta.y;
        c.max.y += delta.y;
        if (c.max.y < v.max.y - 0.001f)
            offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y + 0.001f)
            offset.y = v.min.y - c.min.y;
    }
    return offset;
}

// Divides the distance from the content's low edge to the view's low edge by the hidden length.
// View 0 to 100 and content -50 to 250 hide 200, so the result is 50 / 200 = 0.25.
float ScrollRect::normalizedPosition(int axis) const {
    const Bounds v = viewBounds();
    const Bounds c = contentBounds();
    const float hidden = component(c.size(), axis) - component(v.size(), axis);
    // Nothing is hidden, so there is no length to divide by; the answer is one of the two ends.
    if (hidden <= 0.0f) return component(v.min, axis) > component(c.min, axis) ? 1.0f : 0.0f;
    return (component(v.min, axis) - component(c.min, axis)) / hidden;
}

Vec2 ScrollRect::normalizedPosition() const {
    return {normalizedPosition(0), normalizedPosition(1)};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedPosition(position.x, 0);
    setNormalizedPosition(position.y, 1);
}

// Writes the local position directly and not through setContentAnchoredPosition, so it also moves
// an axis that is switched off for the player.
void ScrollRect::setNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (content == nullptr || std::isnan(value) || !measurable()) return;
    // Layouts must be up to date before the bounds are measured, or the hidden length would come
    // from old sizes.
    updateLayouts();
    const Bounds v = viewBounds();
    const Bounds c = contentBounds();
    const float hidden = component(c.size(), axis) - component(v.size(), axis);
    // Inverse of normalizedPosition: with 200 hidden and the view starting at 0, a value of 0.25
    // puts the content's low edge at -50.
    const float targetMin = component(v.min, axis) - value * hidden;
    Vec3 local = content->transform().localPosition();
    // The shift is measured in viewport units and added to the local position unchanged, which
    // fits a content whose parent has the viewport's scale and rotation.
    const float moved = (axis == 0 ? local.x : local.y) + targetMin - component(c.min, axis);
    if (std::abs((axis == 0 ? local.x : local.y) - moved) > 0.01f) {
        (axis == 0 ? local.x : local.y) = moved;
        content->transform().setLocalPosition(local);
        // Otherwise leftover coasting would carry the content away from the position just set.
        setComponent(velocity_, axis, 0.0f);
    }
}

// Common last step of dragging, the wheel and coasting: an axis that is switched off keeps its
// present value whatever the caller worked out.
void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    RectTransform* content = content_.get();
    if (content == nullptr) return;
    const Vec2 now = content->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (!(position == now)) content->setAnchoredPosition(position);
}

bool ScrollRect::localCursor(Vec2 screenPoint, Vec2& local) const {
    return viewport().screenPointToLocalPoint(screenPoint, local);
}

// A press alone halts coasting; a glide goes on until a drag really begins.
void ScrollRect::onInitializePotentialDrag(PointerEventData& /*data*/) {
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.get();
    if (content == nullptr || !isActiveAndEnabled()) return;
    // From where the press began, so the content follows the finger exactly (the threshold is not lost).
    Vec2 local;
    if (!localCursor(data.pressPosition, local)) return;
    // Both starting points are kept for the whole drag. onDrag works from them and not from the
    // last event, so errors do not add up and the content returns when the pointer does.
    pointerStart_ = local;
    contentStart_ = content->anchoredPosition();
    glide_.active = false;
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    RectTransform* content = content_.get();
    if (!dragging_ || content == nullptr) return;
    Vec2 local;
    if (!localCursor(data.position, local)) return;
    Vec2 position = contentStart_ + (local - pointerStart_);
    // calculateOffset measures the content where it is now, so it needs the step from there and
    // not from the start of the drag.
    const Vec2 offset = calculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        const Bounds v = viewBounds();
        // The position has just been put back on the bound; this gives back part of the pull. In a
        // view 100 wide, an offset of -100 leaves the content about 35.5 past its bound.
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, v.size().x);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, v.size().y);
    }
    setContentAnchoredPosition(position);
}

// The velocity is kept, so lateUpdate can coast or spring back from here.
void ScrollRect::onEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& data) {
    RectTransform* content = content_.get();
    if (content == nullptr || !isActiveAndEnabled()) return;
    // A wheel turned up shows what is above: the content moves down.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // In a view that scrolls one way, the stronger wheel axis drives it: a delta of (3, -1)
        // becomes (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped views are limited here; an elastic one may overshoot and is pulled back by
    // lateUpdate.
    if (movementType_ == MovementType::Clamped)
        position = position + calculateOffset(position - content->anchoredPosition());
    glide_.active = false;
    setContentAnchoredPosition(position);
}

void ScrollRect::onDisable() {
    // Any onDrag that still arrives is ignored until a new drag begins.
    dragging_ = false;
    velocity_ = {};
    glide_.active = false;
}

Vec2 ScrollRect::focusPositionOf(const RectTransform& item) const {
    const Bounds v = viewBounds();
    const Bounds c = contentBounds();
    const Transform& view = viewport().transform();
    // The item's centre goes from its own space to world space and then into the viewport's, where
    // the bounds are measured.
    const Vec2 itemCentre = view.inverseTransformPoint(item.transform().transformPoint(
                                                           {item.rect().center().x, item.rect().center().y}))
                                .xy();
    const Vec2 viewCentre = (v.min + v.max) * 0.5f;
    // Starting from the present position leaves axes that are switched off or have nothing hidden
    // unchanged.
    Vec2 target = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        const float hidden = component(c.size(), axis) - component(v.size(), axis);
        if (hidden <= 0.0f) continue;
        const float shift = component(viewCentre, axis) - component(itemCentre, axis);
        const float newMin = component(c.min, axis) + shift;
        // View 0 to 100, content -50 to 250, item centre at 150: the shift is -100, the new low
        // edge -150, and 150 / 200 gives 0.75. An item centred at 240 would give 1.2 and is held
        // at 1.
        setComponent(target, axis, std::clamp((component(v.min, axis) - newMin) / hidden, 0.0f, 1.0f));
    }
    return target;
}

void ScrollRect::glideTo(const RectTransform& item, float speed) {
    // Written as a negation so that a NaN speed is refused too.
    if (content_.get() == nullptr || !(speed > 0.0f)) return;
    updateLayouts();
    glide_.from = normalizedPosition();
    // The target is worked out once, so an item that moves during the glide is not followed.
    glide_.to = focusPositionOf(item);
    glide_.progress = 0.0f;
    glide_.speed = speed;
    glide_.active = true;
    velocity_ = {};
}

// Each frame either advances a glide or lets free content spring and coast; a drag suspends both.
// Afterwards the movement is measured, for the drag velocity and the change event.
void ScrollRect::lateUpdate() {
    RectTransform* content = content_.get();
    if (content == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    if (glide_.active && !dragging_) {
        glide_.progress = std::min(1.0f, glide_.progress + glide_.speed * dt);
        const float t = smoothstep(glide_.progress);
        setNormalizedPosition(glide_.from + (glide_.to - glide_.from) * t);
        if (glide_.progress >= 1.0f) glide_.active = false;
    } else if (!dragging_ && dt > 0.0f) {
        // With no delta, this is how far the content is out of bounds right now.
        const Vec2 offset = calculateOffset({});
        if (offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f) {
            Vec2 position = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float speed = component(velocity_, axis);
                float p = component(position, axis);
                // Decided per axis: one can spring back while the other still coasts.
                if (movementType_ == MovementType::Elastic && component(offset, axis) != 0.0f) {
                    p = smoothDamp(p, p + component(offset, axis), speed, elasticity_, dt);
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia_) {
                    // The power makes the decay independent of frame rate: at 0.135, two steps of
                    // half a second each keep about 0.367, together 0.135.
                    speed *= std::pow(decelerationRate_, dt);
                    // Decay alone would only creep towards zero, so speeds below one unit per
                    // second count as stopped.
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    p += speed * dt;
                } else {
                    speed = 0.0f;
                }
                setComponent(velocity_, axis, speed);
                setComponent(position, axis, p);
            }
            if (movementType_ == MovementType::Clamped)
                position = position + calculateOffset(position - content->anchoredPosition());
            setContentAnchoredPosition(position);
        }
    }
    const Vec2 now = content->anchoredPosition();
    if (dragging_ && inertia_ && dt > 0.0f && havePrevious_) {
        const Vec2 measured = (now - previousPosition_) * (1.0f / dt);
        // Blends towards the measured speed to even out jerky input: a frame of 0.02 s takes over
        // 20% of the difference, and one of 0.1 s or more takes all of it.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Comparing positions also catches moves made by other code. The first frame only records. If
    // a listener moves the content, `now` still holds the earlier position, so that move is
    // reported next frame.
    if (havePrevious_ && !(now == previousPosition_)) onValueChanged_.invoke(normalizedPosition());
    previousPosition_ = now;
    havePrevious_ = true;
}

}  // namespace engine::ui
