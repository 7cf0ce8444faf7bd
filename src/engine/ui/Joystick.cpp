// On-screen joystick.
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::ui {

// Turns one finger's press, drag and lift into a direction vector. A press claims the stick by
// storing its pointer id, and drags or lifts from other pointers are ignored while it is held. The
// press and each matching drag go through follow, which computes the input and moves the handle.
// Letting go brings input, handle and base back to rest.
void Joystick::setKind(Kind kind) {
    kind_ = kind;
    reset();
}

void Joystick::setBase(RectTransform* base) {
    base_ = base;
    restKnown_ = false;
    if (base != nullptr) {
        restPosition_ = base->anchoredPosition();
        restKnown_ = true;
    }
}

void Joystick::setHandle(RectTransform* handle) {
    handle_ = handle;
}

void Joystick::setHandleRange(float range) {
    if (std::isfinite(range) && range >= 0.0f) handleRange_ = range;
}

void Joystick::setDeadZone(float deadZone) {
    if (std::isfinite(deadZone)) deadZone_ = std::clamp(deadZone, 0.0f, 1.0f);
}

void Joystick::start() {
    if (!restKnown_)
        if (RectTransform* base = base_.get()) {
            restPosition_ = base->anchoredPosition();
            restKnown_ = true;
        }
}

void Joystick::rest() {
    input_ = {};
    if (RectTransform* handle = handle_.get()) handle->setAnchoredPosition({});
    if (RectTransform* base = base_.get(); base != nullptr && restKnown_)
        base->setAnchoredPosition(restPosition_);
}

void Joystick::reset() {
    held_ = false;
    rest();
}

void Joystick::release() {
    // reset clears held_, so the old value is kept to decide whether the end event is due.
    const bool wasHeld = held_;
    reset();
    if (wasHeld) onTouchEnd_.invoke();
}

void Joystick::onPointerDown(PointerEventData& data) {
    if (held_) return;  // a second finger on the area does not take the stick over
    RectTransform* base = base_.get();
    if (base == nullptr) return;
    held_ = true;
    pointer_ = data.pointerId;
    if (kind_ != Kind::Fixed) {
        // The base jumps under the finger: its centre at the press, in its parent's space.
        if (RectTransform* area = base->parentRect()) {
            Vec2 local;
            if (area->screenPointToLocalPoint(data.position, local)) {
                // The local position places the pivot, not the centre. With the pivot on the left
                // edge of a 100-wide base the centre is at x 50, so a press at 200 puts the pivot
                // at 150.
                const Vec2 pivotToCentre = base->rect().center();
                base->transform().setLocalPosition({local.x - pivotToCentre.x, local.y - pivotToCentre.y,
                                                    base->transform().localPosition().z});
            }
        }
    }
    onTouchStart_.invoke();
    follow(data.position);
}

void Joystick::onDrag(PointerEventData& data) {
    if (held_ && data.pointerId == pointer_) follow(data.position);
}

void Joystick::onPointerUp(PointerEventData& data) {
    if (held_ && data.pointerId == pointer_) release();
}

void Joystick::onDisable() {
    reset();
}

void Joystick::follow(Vec2 screenPoint) {
    RectTransform* base = base_.get();
    if (base == nullptr) return;
    Vec2 local;
    if (!base->screenPointToLocalPoint(screenPoint, local)) return;
    const Rect r = base->rect();
    const Vec2 radius = r.size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    const Vec2 offset = local - r.center();
    // Each axis is divided by its own half size, so length 1 is the rim even on a base that is not
    // square.
    Vec2 v{offset.x / radius.x, offset.y / radius.y};
    const float length = std::hypot(v.x, v.y);
    if (length > 1.0f) {
        if (kind_ == Kind::Dynamic) {
            // The base moves after the finger by how far it ran past the rim.
            const Vec2 excess = v * ((length - 1.0f) / length);
            const Vec3 at = base->transform().localPosition();
            // The excess is in the base's own space, while its position is in the parent's, hence
            // the scale. At radius 50 and scale 1, v.x = 1.5 moves the base by 25.
            const Vec3 scale = base->transform().localScale();
            base->transform().setLocalPosition(
                {at.x + excess.x * radius.x * scale.x, at.y + excess.y * radius.y * scale.y, at.z});
        }
        v = v * (1.0f / length);
    }
    // Values past the dead zone are not rescaled: with 0.2, a length of 0.19 gives zero and 0.2
    // stays 0.2. The handle still moves by v.
    input_ = std::hypot(v.x, v.y) < deadZone_ ? Vec2{} : v;
    if (RectTransform* handle = handle_.get())
        handle->setAnchoredPosition({v.x * radius.x * handleRange_, v.y * radius.y * handleRange_});
}

}  // namespace engine::ui
