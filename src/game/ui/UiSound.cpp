// The sound handlers the interface calls.
#include "game/ui/UiSound.h"

#include <utility>

// A static inside the function is built on first use, so a handler can be installed even during
// the start-up of other globals.
UiSound::PlayHandler& UiSound::popupSound() {
    static PlayHandler handler;
    return handler;
}

UiSound::ButtonHandler& UiSound::clickSoundAdder() {
    static ButtonHandler handler;
    return handler;
}

void UiSound::SetPopupSound(PlayHandler handler) {
    popupSound() = std::move(handler);
}

void UiSound::SetClickSoundAdder(ButtonHandler handler) {
    clickSoundAdder() = std::move(handler);
}

void UiSound::PlayPopup() {
    // Calling an empty std::function throws, hence the check before the call.
    if (popupSound()) popupSound()();
}

void UiSound::AddClickSound(engine::ui::Button& button) {
    if (clickSoundAdder()) clickSoundAdder()(button);
}
