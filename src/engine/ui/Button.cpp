// Button clicks.
#include "engine/ui/Button.h"

namespace engine::ui {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick_.invoke();
    return true;
}

void Button::onPointerClick(PointerEventData& /*data*/) {
    press();
}

}  // namespace engine::ui
