// SDL2 events to input events.
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <string>

#include "engine/input/Screen.h"

namespace engine {

// Converts SDL events into the engine's own input events and pushes them to a queue. translate()
// picks the case by event type, maps key codes and pad buttons to Key, and scales positions to the
// Screen size with y pointing up. Between events the translator remembers the last mouse position,
// the open controller and the pointer number of each finger that is down. The key lookup handles
// letters, digits and F1 to F12 by offset, so SDLK_c becomes Key::A + 2; this needs both
// numberings to run in the same order. Other codes go through the switch.
Key keyFromSdlKeycode(int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int32_t>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int32_t>(Key::Digit0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return static_cast<Key>(static_cast<int32_t>(Key::F1) + (keycode - SDLK_F1));
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_KP_1:
            return Key::Keypad1;
        case SDLK_KP_2:
            return Key::Keypad2;
        default:
            return Key::Unknown;
    }
}

Key keyFromSdlControllerButton(int32_t button) {
    // SDL names a pad's buttons by their place (A is the bottom face button); the game reads them in the
    // numbering of a DirectInput pad: left, bottom, right and top face buttons, the shoulders, the triggers'
    // clicks, back and start, the two sticks' clicks, the guide button and the touch pad.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_X:
            return gamepadButton(0);
        case SDL_CONTROLLER_BUTTON_A:
            return gamepadButton(1);
        case SDL_CONTROLLER_BUTTON_B:
            return gamepadButton(2);
        case SDL_CONTROLLER_BUTTON_Y:
            return gamepadButton(3);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return gamepadButton(4);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return gamepadButton(5);
        // Numbers 6 and 7, the triggers' clicks, are not produced here: SDL reports the triggers
        // as axes, not as buttons.
        case SDL_CONTROLLER_BUTTON_BACK:
            return gamepadButton(8);
        case SDL_CONTROLLER_BUTTON_START:
            return gamepadButton(9);
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return gamepadButton(10);
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return gamepadButton(11);
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return gamepadButton(12);
        case SDL_CONTROLLER_BUTTON_TOUCHPAD:
            return gamepadButton(13);
        default:
            return Key::Unknown;
    }
}

SdlInputTranslator::~SdlInputTranslator() {
    closeGamepad();
}

// Takes a device index, which SDL uses only for opening, and stores the instance id, which later
// button and removal events carry. If the open fails the fields stay as they were, so a later
// controller-added event can try again.
void SdlInputTranslator::openGamepad(int32_t deviceIndex) {
    if (gamepad_ != nullptr) return;  // only the first pad is read
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) return;
    gamepad_ = pad;
    gamepadId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

// May be called repeatedly, since the cleared pointer makes a second call skip the close; the
// destructor relies on this after an explicit call. The id goes back to -1 even when no pad was
// open, so an id set through setGamepadId is dropped too.
void SdlInputTranslator::closeGamepad() {
    if (gamepad_ != nullptr) SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad_));
    gamepad_ = nullptr;
    gamepadId_ = -1;
}

// Gives a finger a small pointer number that stays the same until it lifts. With `create` false an
// unknown finger gets -2, which translate() takes as a sign to ignore the event.
int32_t SdlInputTranslator::pointerFor(int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -2;
    // The lowest pointer number not held by another finger.
    int32_t id = 0;
    // Tries 0, 1, 2 and so on until no finger holds the number. The break leaves before the loop's
    // increment, so id is still the free number: with 0 and 2 held, 0 is taken, 1 is free and 1 is
    // returned.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& entry : fingers_)
            if (entry.second == id) taken = true;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

bool SdlInputTranslator::translate(const SDL_Event& event, int32_t windowWidth, int32_t windowHeight,
                                   InputQueue& queue) {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // Scale from window units to screen pixels. A window size of 0 or less, for which the division
    // makes no sense, falls back to a scale of 1.
    const float sx = windowWidth > 0 ? w / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? h / static_cast<float>(windowHeight) : 1.0f;
    // SDL measures y down from the top, so y is scaled first and then taken from the screen
    // height. For a 360x640 window on a 720x1280 screen, (100, 40) becomes (200, 1280 - 80) =
    // (200, 1200).
    auto fromWindow = [&](int32_t x, int32_t y) {
        return Vec2{static_cast<float>(x) * sx, h - static_cast<float>(y) * sy};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            // Right and middle buttons are treated as keys: they carry no position and leave
            // mouse_ alone. Further buttons are ignored.
            if (event.button.button != SDL_BUTTON_LEFT) {
                const Key key = event.button.button == SDL_BUTTON_RIGHT    ? Key::MouseRight
                                : event.button.button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle
                                                                           : Key::Unknown;
                if (key == Key::Unknown) return false;
                queue.push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::keyDown(key)
                                                             : InputEvent::keyUp(key));
                return true;
            }
            mouse_ = fromWindow(event.button.x, event.button.y);
            queue.push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(mouse_)
                                                         : InputEvent::pointerUp(mouse_));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            mouse_ = fromWindow(event.motion.x, event.motion.y);
            queue.push(InputEvent::pointerMove(mouse_));
            return true;
        case SDL_MOUSEWHEEL: {
            // SDL negates the amounts when the direction is flipped, so multiplying by -1 restores
            // the usual sign: a flipped y of -2 scrolls by 2. The event is placed at the last
            // mouse position stored in mouse_.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            queue.push(InputEvent::scroll(mouse_, {static_cast<float>(event.wheel.x) * flip,
                                                   static_cast<float>(event.wheel.y) * flip}));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window, so they need the screen size but
            // not the window's. On a 720x1280 screen, (0.25, 0.25) becomes (180, 960).
            const Vec2 at{event.tfinger.x * w, (1.0f - event.tfinger.y) * h};
            // Only a press may hand out a number. A move or lift of a finger whose press was not
            // seen gets -2 and is dropped, so the queue gets no release without a press.
            const int32_t id =
                pointerFor(static_cast<int64_t>(event.tfinger.fingerId), event.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            if (event.type == SDL_FINGERDOWN) queue.push(InputEvent::pointerDown(at, id));
            if (event.type == SDL_FINGERMOTION) queue.push(InputEvent::pointerMove(at, id));
            if (event.type == SDL_FINGERUP) {
                queue.push(InputEvent::pointerUp(at, id));
                // Frees the number for the next finger. If fingers 0 and 1 are down and the first
                // lifts, a new finger becomes 0 while the other stays 1.
                fingers_.erase(static_cast<int64_t>(event.tfinger.fingerId));
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = keyFromSdlKeycode(event.key.keysym.sym);
            if (key == Key::Unknown) return false;
            queue.push(event.type == SDL_KEYDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
            return true;
        }
        // Plugging a pad in or out changes only the translator's state. Nothing is pushed, hence
        // the false.
        case SDL_CONTROLLERDEVICEADDED:
            openGamepad(event.cdevice.which);
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is an instance id, unlike the device index of the added event, so it
            // can be compared with gamepadId_. The removal of some other pad is ignored.
            if (gamepad_ != nullptr && event.cdevice.which == gamepadId_) closeGamepad();
            return false;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Compares the id alone and does not ask for an open pad, which lets a test feed
            // button events after setGamepadId.
            if (event.cbutton.which != gamepadId_) return false;
            const Key key = keyFromSdlControllerButton(event.cbutton.button);
            if (key == Key::Unknown) return false;
            queue.push(event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::keyDown(key)
                                                              : InputEvent::keyUp(key));
            return true;
        }
        case SDL_TEXTINPUT:
            queue.push(InputEvent::typed(std::string(event.text.text)));
            return true;
        default:
            return false;
    }
}

}  // namespace engine
