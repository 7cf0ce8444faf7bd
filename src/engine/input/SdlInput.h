// Feeds SDL2 window events to the input queue: mouse, touch, wheel, keys and typed text, with positions
// turned into screen pixels (engine::Screen's size) from the bottom-left corner. The window backend calls it
// for each event it polls.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"

union SDL_Event;

namespace engine {

class SdlInputTranslator {
public:
    // Pushes what the event means for input; returns false when it is not an input event. `windowWidth`
    // and `windowHeight` are the window's size in the units of its mouse events (which differ from pixels
    // on a high-density display).
    bool translate(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight, InputQueue& queue);

private:
    int32_t pointerFor(int64_t finger, bool create);

    std::unordered_map<int64_t, int32_t> fingers_;
    Vec2 mouse_;
};

// The key of an SDL key code (SDLK_...); Key::Unknown for keys the game does not use. The device's back key
// (SDLK_AC_BACK) is Escape.
Key keyFromSdlKeycode(int32_t keycode);

}  // namespace engine
