// The interface of one engine: fits canvases to the screen, applies changed layouts, and dispatches each
// frame's pointer input through its event system. It needs the engine's input system.
#pragma once

#include "engine/ui/EventSystem.h"

namespace engine {
class Engine;
class InputSystem;
}  // namespace engine

namespace engine::ui {

class UiSystem {
public:
    // Dispatches input at the start of each frame and lays out after the tweens.
    UiSystem(Engine& engine, InputSystem& input);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The newest live interface system, or null.
    static UiSystem* current();

    EventSystem& events() { return events_; }
    InputSystem& input() { return input_; }

    // Fits root canvases to the screen and applies layouts whose inputs changed. Needs no UiSystem.
    static void prepare();
    // prepare(), at most once per engine frame (drawing calls it for every canvas).
    static void prepareOncePerFrame();

private:
    Engine& engine_;
    InputSystem& input_;
    EventSystem events_;
    UiSystem* previous_;
    int frameListener_ = 0;
    int layoutHook_ = 0;
};

}  // namespace engine::ui
