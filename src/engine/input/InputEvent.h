// What the window backend and tests report to the input queue: pointer presses, moves and releases at screen
// positions, key presses and releases, typed text and wheel scrolls.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

// The mouse is one pointer with this id; touches use their finger ids (0 and up).
inline constexpr int32_t kMousePointer = -1;

enum class Key : int32_t {
    Unknown = 0,
    Escape,  // also the device's back key
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Keypad1,
    Keypad2,
    // Mouse buttons read as keys; the left one also moves the mouse pointer.
    MouseLeft,
    MouseRight,
    MouseMiddle,
    // The first gamepad's buttons 0 to 19, in the order of a DirectInput pad.
    GamepadButton0,
    GamepadButton19 = GamepadButton0 + 19,
    Count,
    Back = Escape,
};

// The key's name as the enum spells it ("E", "Digit1", "Keypad1", "GamepadButton4"); "Unknown" outside
// the enum.
const char* keyName(Key key);
// The key of the first gamepad's button; Unknown outside 0..19.
Key gamepadButton(int32_t button);

struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Scroll };

    Type type = Type::PointerMove;
    int32_t pointerId = kMousePointer;
    // Screen pixels, origin at the bottom-left corner, y up (the space of Input::mousePosition and of the
    // world corners of an overlay canvas). A backend with a top-left origin passes (x, height - y).
    Vec2 position;
    Vec2 scrollDelta;  // wheel steps; y > 0 scrolls up
    Key key = Key::Unknown;
    std::string text;  // UTF-8 typed text

    static InputEvent pointerDown(Vec2 at, int32_t pointer = kMousePointer) {
        return {Type::PointerDown, pointer, at, {}, Key::Unknown, {}};
    }
    static InputEvent pointerMove(Vec2 at, int32_t pointer = kMousePointer) {
        return {Type::PointerMove, pointer, at, {}, Key::Unknown, {}};
    }
    static InputEvent pointerUp(Vec2 at, int32_t pointer = kMousePointer) {
        return {Type::PointerUp, pointer, at, {}, Key::Unknown, {}};
    }
    static InputEvent keyDown(Key key) { return {Type::KeyDown, kMousePointer, {}, {}, key, {}}; }
    static InputEvent keyUp(Key key) { return {Type::KeyUp, kMousePointer, {}, {}, key, {}}; }
    static InputEvent typed(std::string utf8) {
        return {Type::Text, kMousePointer, {}, {}, Key::Unknown, std::move(utf8)};
    }
    static InputEvent scroll(Vec2 at, Vec2 delta) {
        return {Type::Scroll, kMousePointer, at, delta, Key::Unknown, {}};
    }
};

}  // namespace engine
