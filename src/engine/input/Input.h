// Static access to the running engine's input, as game code reads it; false and zeros without an input
// system.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Input {
public:
    static bool getKey(Key key);
    static bool getKeyDown(Key key);  // went down this frame
    static bool getKeyUp(Key key);
    static bool anyKeyDown();
    // The device's back key (Escape) went down this frame.
    static bool backPressed() { return getKeyDown(Key::Back); }
    static std::string inputString();  // text typed this frame

    // Button 0 is the primary (left) button, 1 the right and 2 the middle one; others read false.
    static bool getMouseButton(int32_t button);
    static bool getMouseButtonDown(int32_t button);
    static bool getMouseButtonUp(int32_t button);
    static Vec2 mousePosition();  // screen pixels, origin bottom-left
    static Vec2 mouseScrollDelta();
    static int32_t touchCount();
};

}  // namespace engine
