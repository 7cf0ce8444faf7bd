// The button's activation effect.
#include "game/ui/ButtonFXController.h"

// Switches one effect object on or off and reads the state back from that object's own active
// flag; without an object, Show does nothing and IsActive is false.
bool ButtonFXController::IsActive() const {
    const engine::GameObject* fx = m_FX.get();
    return fx != nullptr && fx->activeSelf();
}

void ButtonFXController::Show(bool show) {
    if (engine::GameObject* fx = m_FX.get()) fx->setActive(show);
}
