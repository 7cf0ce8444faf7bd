// Small button helpers.
#include "game/ui/LockIcon.h"

#include <algorithm>

// Swaps a lock image between two sprites, with an empty name making the image transparent, and
// shows or hides buttons by looking their names up in a list.
void LockIcon::showSprite(const std::string& sprite) {
    engine::ui::Image* image = lockImage.get();
    if (image == nullptr) return;
    if (!sprite.empty())
        image->setSprite(sprite);
    else
        image->setColor(engine::Color::clear());
}

void LockIcon::Lock() {
    showSprite(spriteLock);
}

void LockIcon::Unlock() {
    showSprite(spriteUnlock);
}

namespace UI::Common {

void NamedButton::Show(const std::vector<std::string>& buttonNames,
                       const std::vector<NamedButton>& listButtons) {
    for (const NamedButton& entry : listButtons) {
        engine::ui::Button* button = entry.button.get();
        if (button == nullptr) continue;
        // With names {"A"} and buttons A and B, A is activated and B deactivated; an empty name
        // list hides every live button.
        const bool shown = std::find(buttonNames.begin(), buttonNames.end(), entry.name) != buttonNames.end();
        button->gameObject().setActive(shown);
    }
}

}  // namespace UI::Common
