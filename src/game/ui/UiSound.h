// The interface's way to its sounds: the sound subsystem installs the handlers (the popup cue and the
// click-sound component for buttons); until it does, the interface plays nothing.
#pragma once

#include <functional>

namespace engine::ui {
class Button;
}

class UiSound {
public:
    using PlayHandler = std::function<void()>;
    using ButtonHandler = std::function<void(engine::ui::Button&)>;

    // The popup cue (SoundConfig.PlaySoundPopup).
    static void SetPopupSound(PlayHandler handler);
    // Adds the click-sound component to a button that has none (SoundButton).
    static void SetClickSoundAdder(ButtonHandler handler);

    static void PlayPopup();
    static void AddClickSound(engine::ui::Button& button);

private:
    static PlayHandler& popupSound();
    static ButtonHandler& clickSoundAdder();
};
