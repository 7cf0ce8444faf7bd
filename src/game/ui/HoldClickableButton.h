// A button that clicks on release and, held longer than its hold time (game time), fires a repeating hold
// tick (real time) until released or dragged out of its hold area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

class HoldClickableButton : public engine::Component,
                            public engine::ui::IUpdateSelectedHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IPointerUpHandler {
public:
    float holdDuration = 0.5f;                                   // game seconds before repeating starts
    float holdClickDelayDuration = 0.1f;                         // real seconds before each tick
    engine::Handle<engine::ui::RectTransform> butttonTransform;  // the hold area; absent: always inside
    engine::ui::UiEvent<> OnClicked;
    engine::ui::UiEvent<> OnHoldClicked;
    engine::RoutineId IEHoldClick = 0;
    bool isHoldingButton = false;
    bool isHoldingExc = false;
    float elapsedTime = 0.0f;

    void onUpdateSelected(engine::ui::BaseEventData& data) override;
    void onDrag(engine::ui::PointerEventData& data) override;
    void onPointerDown(engine::ui::PointerEventData& data) override;
    void onPointerUp(engine::ui::PointerEventData& data) override;
    virtual void ManualClick();
    virtual void Click();
    // The hold routine, not yet started.
    virtual engine::Task<void> HoldClick();

    void ToggleHoldingButton(bool isPointerDown);
    // The timer step (false), or the click of a release while holding (true).
    void ManageButtonInteraction(bool isPointerUp);
    bool IsPointerInHoldArea(engine::Vec2 pointer) const;

protected:
    void update() override;
    // The end of a press (pointer up or a drag out of the hold area): the click while held, then idle.
    virtual void release();

private:
    void pulse();
    int64_t lastStepFrame_ = -1;  // the timer runs at most once a frame
};
