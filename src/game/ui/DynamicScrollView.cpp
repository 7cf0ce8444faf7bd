// The snapping carousel.
#include "game/ui/DynamicScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

// Watches the scroll speed each update and, once a fling has slowed enough, stops it and tweens to
// an item. The dynamicMode flag decides whether update may snap: touches, drags and the snap
// itself turn it off, and release or the end of the tween turns it on again.
void DynamicScrollView::killTweens() {
    if (engine::ui::ScrollRect* view = scrollRect.get()) engine::ui::DOKill(*view);
}

void DynamicScrollView::update() {
    engine::ui::ScrollRect* view = scrollRect.get();
    if (view == nullptr) return;
    const engine::Vec2 velocity = view->velocity();
    scrollSpeed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    // Only speeds from 1 up to minScrollSpeed trigger a snap: faster means the fling is still
    // going, slower counts as rest, so an idle carousel does not keep snapping.
    if (!dynamicMode || scrollSpeed < 1.0f || scrollSpeed >= minScrollSpeed) return;
    view->stopMovement();
    engine::ui::RectTransform* contentRect = content.get();
    const float c = contentRect != nullptr ? contentRect->gameObject().transform().localPosition().x : 0.0f;
    int32_t target = 0;
    for (size_t i = 0; i < listItem.size(); ++i) {
        engine::ui::RectTransform* item = listItem[i].get();
        // The first match wins, so listItem must run from left to right. With the content at x
        // -250 and items at 0, 200 and 400, the first x of at least 250 is 400, giving index 2.
        if (item != nullptr && item->gameObject().transform().localPosition().x >= -c) {
            target = static_cast<int32_t>(i);
            break;
        }
    }
    ScrollToItem(target);
}

void DynamicScrollView::ScrollToItem(int32_t item_id) {
    dynamicMode = false;
    if (m_OnStartScroll) m_OnStartScroll();
    killTweens();
    engine::ui::ScrollRect* view = scrollRect.get();
    if (view == nullptr) return;
    const auto count = static_cast<int32_t>(listItem.size());
    // Item ids spread evenly over 0 to 1: of five items, id 2 lands at 2 / 4 = 0.5. A single item
    // would divide by zero, hence the check.
    const float position = count > 1 ? static_cast<float>(item_id) / static_cast<float>(count - 1) : 0.0f;
    engine::Handle<DynamicScrollView> self(this);
    // The tween may finish after the carousel is gone, so its callback checks the handle first.
    engine::ui::DOHorizontalNormalizedPos(*view, position, 0.5f).onComplete([self, item_id] {
        DynamicScrollView* live = self.get();
        if (live == nullptr) return;
        live->dynamicMode = true;
        if (engine::ui::ScrollRect* scroll = live->scrollRect.get()) scroll->stopMovement();
        // Listeners get a number starting at 1, so id 2 is reported as 3.
        if (live->m_OnEndScroll) live->m_OnEndScroll(item_id + 1);
    });
}

void DynamicScrollView::onPointerDown(engine::ui::PointerEventData& /*data*/) {
    dynamicMode = false;
    killTweens();
}

void DynamicScrollView::onPointerUp(engine::ui::PointerEventData& /*data*/) {
    dynamicMode = true;
}

void DynamicScrollView::onBeginDrag(engine::ui::PointerEventData& /*data*/) {
    dynamicMode = false;
    killTweens();
    if (m_OnStartScroll) m_OnStartScroll();
}

void DynamicScrollView::onEndDrag(engine::ui::PointerEventData& /*data*/) {
    dynamicMode = true;
}
