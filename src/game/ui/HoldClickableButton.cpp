// The hold-to-repeat button.
#include "game/ui/HoldClickableButton.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"

// Tracks a press through isHoldingButton, which pointer down sets and release clears. While it is
// set, the selection event, the frame update and drags inside the area all feed
// ManageButtonInteraction, which adds up time and starts the HoldClick routine once the hold time
// has passed. Pointer up and a drag outside both end in release, which fires the click and stops
// the routine.
void HoldClickableButton::ToggleHoldingButton(bool isPointerDown) {
    isHoldingButton = isPointerDown;
    if (isPointerDown) elapsedTime = 0.0f;
}

void HoldClickableButton::onPointerDown(engine::ui::PointerEventData& /*data*/) {
    ToggleHoldingButton(true);
    isHoldingExc = false;
    engine::DOKill(gameObject());
    engine::DOScale(gameObject(), 0.9f, 0.1f).setIgnoreTimeScale();
}

void HoldClickableButton::onUpdateSelected(engine::ui::BaseEventData& /*data*/) {
    ManageButtonInteraction(false);
}

// The selection event may not reach a button without a selectable; the frame step covers it once a frame.
void HoldClickableButton::update() {
    if (isHoldingButton) ManageButtonInteraction(false);
}

void HoldClickableButton::onDrag(engine::ui::PointerEventData& data) {
    if (isHoldingButton && IsPointerInHoldArea(data.position)) {
        ManageButtonInteraction(false);
        return;
    }
    // Leaving the area also clicks if the press was still held. The pointer up that follows finds
    // isHoldingButton cleared and does not click again.
    release();
}

void HoldClickableButton::onPointerUp(engine::ui::PointerEventData& /*data*/) {
    release();
}

void HoldClickableButton::release() {
    // Must come before the flag is cleared, because ManageButtonInteraction returns at once when
    // the button is not held.
    ManageButtonInteraction(true);
    isHoldingButton = false;
    isHoldingExc = false;
    engine::DOKill(gameObject());
    engine::DOScale(gameObject(), 1.0f, 0.1f).setIgnoreTimeScale();
    if (IEHoldClick != 0) stopRoutine(IEHoldClick);
    IEHoldClick = 0;
}

void HoldClickableButton::ManageButtonInteraction(bool isPointerUp) {
    if (!isHoldingButton) return;
    if (isPointerUp) {
        Click();
        return;
    }
    const int64_t frame = engine::Time::frameCount();
    // Several callers can arrive in one frame; without this check a 0.02 second frame seen by two
    // of them would count as 0.04.
    if (frame == lastStepFrame_) return;
    lastStepFrame_ = frame;
    elapsedTime += engine::Time::deltaTime();
    // isHoldingExc lets the routine start only once per press.
    if (elapsedTime > holdDuration && !isHoldingExc) {
        isHoldingExc = true;
        if (IEHoldClick != 0) stopRoutine(IEHoldClick);
        IEHoldClick = startRoutine(HoldClick());
    }
}

bool HoldClickableButton::IsPointerInHoldArea(engine::Vec2 pointer) const {
    engine::ui::RectTransform* area = butttonTransform.get();
    if (area == nullptr) return true;
    engine::Vec2 local;
    return area->screenPointToLocalPoint(pointer, local) && area->rect().contains(local);
}

void HoldClickableButton::ManualClick() {
    OnClicked.invoke();
}

void HoldClickableButton::Click() {
    OnClicked.invoke();
}

engine::Task<void> HoldClickableButton::HoldClick() {
    while (isHoldingButton) {
        // The wait comes first, so with the defaults the first tick fires about 0.6 seconds after
        // the press.
        co_await engine::delay(holdClickDelayDuration, engine::TimeKind::Real);
        // The button may have been released during the wait.
        if (!isHoldingButton) break;
        OnHoldClicked.invoke();
        pulse();
    }
}

void HoldClickableButton::pulse() {
    engine::Handle<engine::GameObject> self(&gameObject());
    // A full pulse takes 0.2 seconds but ticks come every 0.1 by default, so each one has to cut
    // off the previous scaling.
    engine::DOKill(gameObject());
    engine::DOScale(gameObject(), 0.9f, 0.1f).setIgnoreTimeScale().onComplete([self] {
        if (engine::GameObject* object = self.get())
            engine::DOScale(*object, 1.0f, 0.1f).setIgnoreTimeScale();
    });
}
