// The docking handle.
#include "game/ui/DragableUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"

// Moves a handle inside its parent rect: dragging places it directly under the pointer, and
// release hands over to UpdatePosition, which picks the dock point and arms a glide that update()
// plays out. Starting a new drag drops the glide, so the two never move the handle together. The
// dock point is also kept as a fraction of the parent's size, from which an immediate docking
// starts.
void DragableUI::awake() {
    engine::ui::RectTransform& own = engine::ui::ensureRect(gameObject());
    popupTransform = &own;
    canvasTR = own.parentRect();
    halfSize = own.size() * 0.5f;
}

void DragableUI::onBeginDrag(engine::ui::PointerEventData& /*data*/) {
    isPopupBeingDragged = true;
    gliding_ = false;
}

void DragableUI::onDrag(engine::ui::PointerEventData& data) {
    engine::ui::RectTransform* area = canvasTR.get();
    engine::ui::RectTransform* handle = popupTransform.get();
    if (area == nullptr || handle == nullptr) return;
    engine::Vec2 local;
    if (area->screenPointToLocalPoint(data.position, local)) handle->setAnchoredPosition(local);
}

void DragableUI::onEndDrag(engine::ui::PointerEventData& /*data*/) {
    isPopupBeingDragged = false;
    UpdatePosition(false);
}

void DragableUI::onPointerClick(engine::ui::PointerEventData& /*data*/) {
    // A click that arrives while the handle is still being dragged is not passed on.
    if (!isPopupBeingDragged && m_OnClick) m_OnClick();
}

void DragableUI::UpdatePosition(bool immediately) {
    engine::ui::RectTransform* area = canvasTR.get();
    engine::ui::RectTransform* handle = popupTransform.get();
    if (area == nullptr || handle == nullptr) return;
    const float w = area->size().x;
    const float h = area->size().y;
    // An area without a size has no edges to dock to, and the fractions below divide by both
    // sides.
    if (w <= 0.0f || h <= 0.0f) return;
    engine::Vec2 at = immediately ? engine::Vec2{w * normalizedPosition.x, h * normalizedPosition.y}
                                  : handle->anchoredPosition();
    // Positions count from the area's centre. In a 1000 by 600 area, a handle at (-400, 100) is
    // 100 from the left, 900 from the right, 400 from the bottom and 200 from the top, so it docks
    // left; with a half width of 50 its x becomes -450.
    const float left = w / 2.0f + at.x;
    const float right = w - left;
    const float bottom = h / 2.0f + at.y;
    const float top = h - bottom;
    if (std::min(left, right) < std::min(bottom, top)) {
        at.x = left < right ? -w / 2.0f + halfSize.x : w / 2.0f - halfSize.x;
        // The max keeps the upper bound from falling below the lower one when the handle is taller
        // than the area, which std::clamp does not allow.
        at.y =
            std::clamp(at.y, -h / 2.0f + halfSize.y, std::max(-h / 2.0f + halfSize.y, h / 2.0f - halfSize.y));
    } else {
        at.x =
            std::clamp(at.x, -w / 2.0f + halfSize.x, std::max(-w / 2.0f + halfSize.x, w / 2.0f - halfSize.x));
        at.y = bottom < top ? -h / 2.0f + halfSize.y : h / 2.0f - halfSize.y;
    }
    // The fraction describes the dock point, not where the handle is now, so it is already final
    // while the glide still runs.
    normalizedPosition = {at.x / w, at.y / h};
    gliding_ = false;
    if (immediately) {
        handle->setAnchoredPosition(at);
        return;
    }
    glideFrom_ = handle->anchoredPosition();
    glideTo_ = at;
    progress_ = 0.0f;
    gliding_ = true;
}

void DragableUI::update() {
    if (!gliding_) return;
    engine::ui::RectTransform* handle = popupTransform.get();
    if (handle == nullptr || progress_ >= 1.0f) {
        gliding_ = false;
        return;
    }
    progress_ = std::min(1.0f, progress_ + 4.0f * engine::Time::unscaledDeltaTime());
    handle->setAnchoredPosition(glideFrom_ + (glideTo_ - glideFrom_) * progress_);
}
