// Drives the interface headlessly, as a player would: finds widgets by name, taps them at their centre
// (through the real hit test, so what covers them gets the tap), drags, types and reads texts. For tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
class InputSystem;
}  // namespace engine

namespace engine::ui {

class UiDriver {
public:
    UiDriver(Engine& engine, InputSystem& input, double frameSeconds = 1.0 / 60.0);

    // The first active object with this name, depth-first over the roots.
    GameObject* find(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        GameObject* object = find(name);
        return object ? object->getComponent<T>() : nullptr;
    }
    // The screen centre of the object's rectangle (origin bottom-left), if it has one.
    std::optional<Vec2> centerOf(const GameObject& object) const;
    // What a pointer at this point would hit: the object of the topmost graphic, or null.
    GameObject* hitAt(Vec2 screenPoint) const;

    // Taps the widget's centre: press in one frame, release in the next. False when the widget is not
    // found, or the tap landed on something else (not the widget or one of its children).
    bool click(std::string_view name);
    void clickAt(Vec2 screenPoint);
    void press(Vec2 screenPoint, int32_t pointer = kMousePointer);
    void moveTo(Vec2 screenPoint, int32_t pointer = kMousePointer);
    void release(Vec2 screenPoint, int32_t pointer = kMousePointer);
    // Press at `from`, move to `to` over `steps` frames, release there.
    void drag(Vec2 from, Vec2 to, int32_t steps = 10, int32_t pointer = kMousePointer);
    // Drags from the widget's centre by `delta`. False when it is not found.
    bool dragObject(std::string_view name, Vec2 delta, int32_t steps = 10);
    // Key down and up, a frame each.
    void pressKey(Key key);
    void type(std::string utf8);

    // The shown text of the object's label (on it or the first below it); none when there is none.
    std::optional<std::string> text(std::string_view name) const;

    void frames(int32_t count = 1);

private:
    Engine& engine_;
    InputSystem& input_;
    double frameSeconds_;
};

}  // namespace engine::ui
