// The hold-to-upgrade button.
#include "game/screens/hero/HoldUpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"

namespace {
// Drives a press that repeats while held. onPointerDown and release both reset the counters, so
// every press starts at one level per step. In between, HoldClick loops: it waits, asks
// GetUpgradeLevel for the step size, invokes OnHoldClicked and adds the step to onClickCount,
// which in turn raises the next step.
constexpr float kHoldDuration = 0.1f;
constexpr int32_t kMaxMultiplier = 9;
}  // namespace

int32_t HoldUpgradeButton::GetUpgradeLevel(int32_t count) {
    const int32_t m = multiplier;
    // The total to pass grows with the multiplier: 50 at 1, 100 at 2, 200 at 3, 350 at 4. The test
    // is strict, so a count of 50 still gives 1 level and 51 gives 2.
    const int32_t threshold = m < 1 ? 50 : 50 * (m + (m - 1) * (m - 2) / 2);
    if (count > threshold && m < kMaxMultiplier) multiplier = m + 1;
    return 1 << (multiplier - 1);
}

void HoldUpgradeButton::ResetCount() {
    onClickCount = 0;
    multiplier = 1;
    holdDuration = kHoldDuration;
}

void HoldUpgradeButton::onPointerDown(engine::ui::PointerEventData& data) {
    HoldClickableButton::onPointerDown(data);
    ResetCount();
}

void HoldUpgradeButton::release() {
    HoldClickableButton::release();
    ResetCount();
    OnReleased.invoke();
}

void HoldUpgradeButton::CancelHold() {
    isHoldingButton = false;  // the base release clicks only while this is set
    release();
}

void HoldUpgradeButton::ManualClick() {
    OnClicked.invoke();
}

void HoldUpgradeButton::Click() {
    OnClicked.invoke();
}

engine::Task<void> HoldUpgradeButton::HoldClick() {
    while (isHoldingButton) {
        co_await engine::delay(holdClickDelayDuration, engine::TimeKind::Real);
        // The press may have ended during the wait.
        if (!isHoldingButton) break;
        const int32_t levels = GetUpgradeLevel(onClickCount);
        OnHoldClicked.invoke(levels);
        if (!isHoldingButton) break;  // the step's handler ended the press
        onClickCount += levels;
        // The tween can outlast the button, so its callback holds a handle and not a pointer.
        engine::Handle<engine::GameObject> self(&gameObject());
        engine::DOKill(gameObject());
        engine::DOScale(gameObject(), 0.9f, 0.2f).setIgnoreTimeScale().onComplete([self] {
            if (engine::GameObject* object = self.get())
                engine::DOScale(*object, 1.0f, 0.2f).setIgnoreTimeScale();
        });
    }
}
