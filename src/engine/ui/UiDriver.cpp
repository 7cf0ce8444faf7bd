// Headless interface driving.
#include "engine/ui/UiDriver.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Plays a user's input into the engine and reads back what the interface shows. Each action pushes
// an event into the input system and then steps the engine, so its frame has run by the time the
// call returns. Widgets are looked up by name and turned into screen points, which the pointer
// actions use. The engine and input system are held by reference and must outlive the driver.
UiDriver::UiDriver(Engine& engine, InputSystem& input, double frameSeconds)
    : engine_(engine), input_(input), frameSeconds_(frameSeconds) {}

GameObject* UiDriver::find(std::string_view name) const {
    return engine_.world().findObject(name);
}

std::optional<Vec2> UiDriver::centerOf(const GameObject& object) const {
    // Brings the interface up to date before the rectangle is read, so changes made since the last
    // frame count.
    UiSystem::prepare();
    const RectTransform* rect = rectOf(object);
    if (rect == nullptr) return std::nullopt;
    return rect->screenRect().center();
}

GameObject* UiDriver::hitAt(Vec2 screenPoint) const {
    UiSystem::prepare();
    RaycastHit hit;
    return Canvas::raycastAll(screenPoint, hit) ? hit.object : nullptr;
}

bool UiDriver::click(std::string_view name) {
    GameObject* target = find(name);
    if (target == nullptr) return false;
    const std::optional<Vec2> at = centerOf(*target);
    if (!at) return false;
    const GameObject* hit = hitAt(*at);
    // Decided before the tap, because its handlers may move, hide or destroy the widget. The tap
    // is sent even when something covers the widget; only the result tells.
    const bool reaches = hit != nullptr && hit->transform().isChildOf(target->transform());
    clickAt(*at);
    return reaches;
}

void UiDriver::clickAt(Vec2 screenPoint) {
    // Press and release each run a frame of their own, so the interface sees the pointer down
    // before it goes up.
    press(screenPoint);
    release(screenPoint);
}

void UiDriver::press(Vec2 screenPoint, int32_t pointer) {
    input_.push(InputEvent::pointerDown(screenPoint, pointer));
    frames(1);
}

void UiDriver::moveTo(Vec2 screenPoint, int32_t pointer) {
    input_.push(InputEvent::pointerMove(screenPoint, pointer));
    frames(1);
}

void UiDriver::release(Vec2 screenPoint, int32_t pointer) {
    input_.push(InputEvent::pointerUp(screenPoint, pointer));
    frames(1);
}

void UiDriver::drag(Vec2 from, Vec2 to, int32_t steps, int32_t pointer) {
    press(from, pointer);
    // At least one move is made, which also keeps the division below away from zero.
    steps = std::max(steps, 1);
    for (int32_t i = 1; i <= steps; ++i) {
        // Counting from 1 puts the last move exactly on the target: 0 to 100 in 4 steps visits 25,
        // 50, 75 and 100. With the press and release that takes steps + 2 frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(from + (to - from) * t, pointer);
    }
    release(to, pointer);
}

bool UiDriver::dragObject(std::string_view name, Vec2 delta, int32_t steps) {
    GameObject* target = find(name);
    if (target == nullptr) return false;
    const std::optional<Vec2> at = centerOf(*target);
    if (!at) return false;
    // The return value only says that the widget was found and has a rectangle; unlike click(),
    // nothing checks what lies at its centre.
    drag(*at, *at + delta, steps);
    return true;
}

void UiDriver::pressKey(Key key) {
    input_.push(InputEvent::keyDown(key));
    // A frame between down and up lets code that polls the key see it held.
    frames(1);
    input_.push(InputEvent::keyUp(key));
    frames(1);
}

void UiDriver::type(std::string utf8) {
    input_.push(InputEvent::typed(std::move(utf8)));
    frames(1);
}

std::optional<std::string> UiDriver::text(std::string_view name) const {
    const GameObject* object = find(name);
    if (object == nullptr) return std::nullopt;
    const Text* label = object->getComponentInChildren<Text>(true);
    if (label == nullptr) return std::nullopt;
    // Returns a copy of the text without its tags, so it stays valid after the label changes or
    // goes away.
    return label->plainText();
}

void UiDriver::frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        engine_.step(frameSeconds_);
}

}  // namespace engine::ui
