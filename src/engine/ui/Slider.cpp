// Slider value, visuals and pointer control.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::ui {

// Keeps one number inside a range and mirrors it in the anchors of a fill and a handle rectangle.
// Range, whole-number and value changes, as well as pointer input, all end in set(), which clamps,
// stores, redraws and then tells listeners. Pointer positions become a 0 to 1 fraction in
// updateDrag() and come back through setNormalizedValue(). The range may run backwards, as
// clampValue() sorts its ends; a non-finite end is refused and the old range stays.
void Slider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    min_ = min;
    max_ = max;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    set(value_, true);
    updateVisuals();
}

float Slider::clampValue(float value) const {
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::set(float value, bool notify) {
    // NaN passes through std::clamp and equals nothing, so it would be stored and announced as a
    // change.
    if (std::isnan(value)) return;
    const float v = clampValue(value);
    if (v == value_) {
        // An unchanged value can still need redrawing: 5 moves from 0.5 to 0.25 of the track when
        // the range grows from 0..10 to 0..20.
        updateVisuals();
        return;
    }
    // Stored before listeners run, so a listener that reads value() gets the new number.
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged_.invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. A backwards one works: 4 in 10..0 gives -6 / -10
    // = 0.6.
    if (min_ == max_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) {
    if (std::isnan(value)) return;
    setValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
    fill_ = rect;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handle_ = rect;
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        if (reversed())
            setComponent(min, a, 1.0f - n);
        else
            setComponent(max, a, n);
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handle_.get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        const float at = reversed() ? 1.0f - n : n;
        // Both anchors share one point on the slide axis, so the handle keeps its own length there
        // while spanning the parent on the other axis.
        setComponent(min, a, at);
        setComponent(max, a, at);
        handle->setAnchors(min, max);
    }
}

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
}

void Slider::updateDrag(const PointerEventData& data) {
    // The track is the parent of the fill (or of the handle), else the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* fill = fill_.get()) track = fill->parentRect();
    if (track == nullptr)
        if (RectTransform* handle = handle_.get()) track = handle->parentRect();
    if (track == nullptr) track = &ensureRect(gameObject());
    Vec2 local;
    if (!track->screenPointToLocalPoint(data.position, local)) return;
    const Rect r = track->rect();
    const int a = axis();
    const float length = component(r.size(), a);
    // A track without length has no fraction to compute, so the value is left alone.
    if (length <= 0.0f) return;
    // Measured from the track's low edge: local 0 on a track from -50 with length 200 gives 0.25,
    // or 0.75 when reversed. Past either end the clamp holds the value at that end.
    float n = (component(local, a) - component(r.min(), a)) / length;
    n = std::clamp(n, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::onPointerDown(PointerEventData& data) {
    if (!isInteractable()) return;
    Selectable::onPointerDown(data);
    // The value jumps to the pressed point at once, without waiting for a drag.
    updateDrag(data);
}

void Slider::onDrag(PointerEventData& data) {
    if (isInteractable()) updateDrag(data);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace engine::ui
