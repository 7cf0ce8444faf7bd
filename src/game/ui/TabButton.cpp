// Maskable tab buttons.
#include "game/ui/TabButton.h"

// Passes a tap on to the assigned callback, if there is one, and switches mask and lock together.
void TabButton::OnClick() {
    if (onClick) onClick();
}

void TabButton::SetActive(bool isActive) {
    if (engine::ui::Mask* live = mask.get()) live->setEnabled(!isActive);
    if (engine::GameObject* lock = lockMask.get()) lock->setActive(!isActive);
}
