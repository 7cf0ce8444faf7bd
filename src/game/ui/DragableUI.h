// A floating handle that follows the finger and, let go, glides (0.25 s, real time) to the nearest edge of
// its parent area; and the forwarder of a scroll view's drag start and end.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

class DragableUI : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler,
                   public engine::ui::IPointerClickHandler {
public:
    std::function<void()> m_OnClick;
    engine::Handle<engine::ui::RectTransform> popupTransform;
    engine::Handle<engine::ui::RectTransform> canvasTR;
    engine::Vec2 halfSize{};
    bool isPopupBeingDragged = false;
    engine::Vec2 normalizedPosition{};

    // Docks to the nearest edge: at once with `immediately` (from the stored fraction), else by a glide.
    void UpdatePosition(bool immediately);
    bool IsGliding() const { return gliding_; }

    void onBeginDrag(engine::ui::PointerEventData& data) override;
    void onDrag(engine::ui::PointerEventData& data) override;
    void onEndDrag(engine::ui::PointerEventData& data) override;
    void onPointerClick(engine::ui::PointerEventData& data) override;

protected:
    void awake() override;
    void update() override;

private:
    bool gliding_ = false;
    float progress_ = 0.0f;
    engine::Vec2 glideFrom_{};
    engine::Vec2 glideTo_{};
};

class DragHandler : public engine::Component,
                    public engine::ui::IBeginDragHandler,
                    public engine::ui::IEndDragHandler {
public:
    // The owner's actions (the event handlers below take the names onBeginDrag and onEndDrag).
    std::function<void()> onBeginDragAction;
    std::function<void()> onEndDragAction;

    void onBeginDrag(engine::ui::PointerEventData& /*data*/) override {
        if (onBeginDragAction) onBeginDragAction();
    }
    void onEndDrag(engine::ui::PointerEventData& /*data*/) override {
        if (onEndDragAction) onEndDragAction();
    }
};
