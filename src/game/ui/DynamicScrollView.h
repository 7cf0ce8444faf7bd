// A horizontal carousel that, when a fling slows down, snaps to the item at the left edge and reports the
// item number.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class DynamicScrollView : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IEndDragHandler {
public:
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<engine::ui::RectTransform> content;
    std::vector<engine::Handle<engine::ui::RectTransform>> listItem;
    bool dynamicMode = true;
    float minScrollSpeed = 150.0f;
    float scrollSpeed = 0.0f;
    std::function<void()> m_OnStartScroll;
    std::function<void(int32_t)> m_OnEndScroll;

    // Snaps to item `item_id` (0-based) in 0.5 s of game time. With fewer than two items the target is the
    // left end.
    void ScrollToItem(int32_t item_id);
    void SetDynamicMode(bool is_on) { dynamicMode = is_on; }

    void onPointerDown(engine::ui::PointerEventData& data) override;
    void onPointerUp(engine::ui::PointerEventData& data) override;
    void onBeginDrag(engine::ui::PointerEventData& data) override;
    void onEndDrag(engine::ui::PointerEventData& data) override;

protected:
    void update() override;

private:
    void killTweens();
};
