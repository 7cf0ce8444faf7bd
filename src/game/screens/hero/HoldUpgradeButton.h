// The press-and-hold upgrade button: a tap asks for one level; a hold asks again every pause between steps,
// for more levels per step the longer it lasts (1, then 2, 4, ... up to 256); the release ends the press
// with one more click.
#pragma once

#include <cstdint>

#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "game/ui/HoldClickableButton.h"

class HoldUpgradeButton : public HoldClickableButton {
public:
    // These hide the base's events of the same names.
    engine::ui::UiEvent<> OnClicked;
    engine::ui::UiEvent<int32_t> OnHoldClicked;  // the levels asked for in one step
    engine::ui::UiEvent<> OnReleased;

    int32_t onClickCount = 0;  // levels asked for since the press began
    int32_t multiplier = 1;    // 1 to 9: a step asks for 2^(multiplier - 1) levels

    HoldUpgradeButton() { holdDuration = 0.1f; }

    // The levels of the next step after `count` levels asked for; raises the multiplier by at most one.
    int32_t GetUpgradeLevel(int32_t count);
    void ResetCount();
    // Ends the press at once, as a release would (its click included).
    void ForceRelease() { release(); }
    // Ends the press at once without its release click: a refused step asks for nothing more.
    void CancelHold();

    void onPointerDown(engine::ui::PointerEventData& data) override;
    void ManualClick() override;
    void Click() override;
    engine::Task<void> HoldClick() override;

protected:
    void release() override;
};
