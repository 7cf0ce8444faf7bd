// Static input facade over the current input system.
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

// Answers game code's input questions by forwarding them to the input system that is current at
// that moment. The system is looked up on each call and not cached, so a change of the current
// system takes effect at once. Mouse button 0 is read from the mouse pointer's state, while other
// buttons go through mouseKey() and are read as keys.
bool Input::getKey(Key key) {
    const InputSystem* input = InputSystem::current();
    return input && input->key(key);
}

bool Input::getKeyDown(Key key) {
    const InputSystem* input = InputSystem::current();
    return input && input->keyDown(key);
}

bool Input::getKeyUp(Key key) {
    const InputSystem* input = InputSystem::current();
    return input && input->keyUp(key);
}

bool Input::anyKeyDown() {
    const InputSystem* input = InputSystem::current();
    return input && input->anyKeyDown();
}

std::string Input::inputString() {
    const InputSystem* input = InputSystem::current();
    // Returned as a copy, so the caller's text survives the next frame's clearing.
    return input ? input->typedText() : std::string{};
}

namespace {

Key mouseKey(int32_t button) {
    switch (button) {
        case 1:
            return Key::MouseRight;
        case 2:
            return Key::MouseMiddle;
        default:
            // The input system ignores events for Unknown, so its flags stay false and buttons
            // such as 3 or -1 read as not pressed.
            return Key::Unknown;
    }
}

}  // namespace

bool Input::getMouseButton(int32_t button) {
    const InputSystem* input = InputSystem::current();
    if (button == 0) return input && input->mouseHeld();
    return input && input->key(mouseKey(button));
}

bool Input::getMouseButtonDown(int32_t button) {
    const InputSystem* input = InputSystem::current();
    if (button == 0) return input && input->mousePressedThisFrame();
    return input && input->keyDown(mouseKey(button));
}

bool Input::getMouseButtonUp(int32_t button) {
    const InputSystem* input = InputSystem::current();
    if (button == 0) return input && input->mouseReleasedThisFrame();
    return input && input->keyUp(mouseKey(button));
}

Vec2 Input::mousePosition() {
    const InputSystem* input = InputSystem::current();
    return input ? input->mousePosition() : Vec2{};
}

Vec2 Input::mouseScrollDelta() {
    const InputSystem* input = InputSystem::current();
    return input ? input->scrollDelta() : Vec2{};
}

int32_t Input::touchCount() {
    const InputSystem* input = InputSystem::current();
    return input ? input->touchCount() : 0;
}

}  // namespace engine
