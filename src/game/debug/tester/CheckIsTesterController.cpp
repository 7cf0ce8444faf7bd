// The avatar tap gate.
#include "game/debug/tester/CheckIsTesterController.h"

#include "engine/core/Handle.h"
#include "game/debug/tester/UITestGame.h"
#include "game/player/GameUtils.h"

// Counts taps on a button and turns them into opening or closing the tester panel. The installer
// at the end adds the component to the button it is handed and forwards clicks to OnClickAva.
// Callbacks hold handles and look the component up again, so a click or timer that outlives it
// does nothing.
void CheckIsTesterController::OnClickAva() {
    if (!GameUtils::IsTester()) return;
    if (++m_CountClickAva >= 4) {
        m_CountClickAva = 0;
        if (UITestGame* panel = UITestGame::getInstance()) {
            if (panel->IsShown()) {
                panel->Hide();
            } else {
                panel->Show();
                panel->Expand();
            }
        }
    }
    // The pending reset is dropped before a new one is queued under the same name, so the delay
    // counts from the latest tap.
    cancelDelayed(kResetCall);
    const engine::Handle<CheckIsTesterController> self(this);
    callDelayed(
        kResetDelay, engine::TimeKind::Game,
        [self] {
            if (CheckIsTesterController* live = self.get()) live->ResetCountClick();
        },
        kResetCall);
}

#include "engine/ui/Button.h"
#include "game/scene/ScreenOpens.h"

namespace {
const UpCallInstall tapGate(ScreenOpens::TesterTapGate, [](engine::ui::Button* tap) {
    if (tap == nullptr) return;
    auto* gate = tap->gameObject().addComponent<CheckIsTesterController>();
    const engine::Handle<CheckIsTesterController> gateHandle(gate);
    tap->onClick().addListener([gateHandle] {
        if (CheckIsTesterController* live = gateHandle.get()) live->OnClickAva();
    });
});
}  // namespace
