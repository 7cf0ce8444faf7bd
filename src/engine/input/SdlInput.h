// Feeds SDL2 window events to the input queue: mouse, touch, wheel, keys, typed text and the first game
// controller's buttons, with positions turned into screen pixels (engine::Screen's size) from the
// bottom-left corner. The window backend calls it for each event it polls.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
public:
    SdlInputTranslator() = default;
    ~SdlInputTranslator();
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // Pushes what the event means for input; returns false when it is not an input event. `windowWidth`
    // and `windowHeight` are the window's size in the units of its mouse events (which differ from pixels
    // on a high-density display).
    bool translate(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight, InputQueue& queue);

    // The controller whose buttons are read: the first one added (a controller-added event opens it).
    // Tests set the instance id directly.
    int32_t gamepadId() const { return gamepadId_; }
    void setGamepadId(int32_t instanceId) { gamepadId_ = instanceId; }
    // Closes the controller it opened (before the subsystem quits).
    void closeGamepad();

private:
    int32_t pointerFor(int64_t finger, bool create);
    void openGamepad(int32_t deviceIndex);

    void* gamepad_ = nullptr;  // SDL_GameController
    int32_t gamepadId_ = -1;

    std::unordered_map<int64_t, int32_t> fingers_;
    Vec2 mouse_;
};

// The key of an SDL key code (SDLK_...); Key::Unknown for keys the game does not use. The device's back key
// (SDLK_AC_BACK) is Escape.
Key keyFromSdlKeycode(int32_t keycode);
// The key of an SDL game-controller button (SDL_CONTROLLER_BUTTON_...), numbered as a DirectInput pad
// numbers its buttons; Key::Unknown for buttons without a number there.
Key keyFromSdlControllerButton(int32_t button);

}  // namespace engine
