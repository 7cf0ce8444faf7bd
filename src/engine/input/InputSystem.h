// Input of one engine: drains the input queue at the start of each frame into the frame's state (keys and
// pointers held, pressed and released this frame, typed text) and calls the frame listeners with the
// frame's events in order. Listeners for presses anywhere and for the back key are called here too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"

namespace engine {

class Engine;

struct PointerState {
    int32_t id = kMousePointer;
    Vec2 position;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

class InputSystem {
public:
    // Installs itself at the start of the engine's frames. One per engine; the newest is current.
    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of the running engine, or null.
    static InputSystem* current();

    InputQueue& queue() { return queue_; }
    // Shorthand for queue().push().
    void push(InputEvent event) { queue_.push(std::move(event)); }

    // Takes this frame's events from the queue and updates the state. The frame hook calls it.
    void beginFrame();
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

    // Held keys include the mouse buttons (the left one follows the mouse pointer) and the first gamepad's
    // buttons.
    bool key(Key key) const { return flag(held_, key); }
    bool keyDown(Key key) const { return flag(down_, key); }
    bool keyUp(Key key) const { return flag(up_, key); }
    bool anyKeyDown() const { return anyKeyDown_; }
    // Text typed this frame, UTF-8.
    const std::string& typedText() const { return typed_; }

    // Pointers known so far (held ones and the mouse once seen), in order of first appearance.
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* pointer(int32_t id) const;
    int32_t touchCount() const;  // touches held now
    bool mouseHeld() const;
    bool mousePressedThisFrame() const;
    bool mouseReleasedThisFrame() const;
    Vec2 mousePosition() const;
    // Wheel scroll of this frame, summed.
    Vec2 scrollDelta() const { return scroll_; }

    // Called with each pointer press, wherever it lands, before the interface sees it.
    int addPressListener(std::function<void(const InputEvent&)> listener);
    // Called each time the back key (Escape) goes down.
    int addBackListener(std::function<void()> listener);
    // Called every frame, after the state is updated, with the frame's events (the interface dispatch).
    int addFrameListener(std::function<void(const std::vector<InputEvent>&)> listener);
    void removeListener(int id);

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    using KeySet = std::array<bool, kKeys>;
    struct Listener {
        int id;
        std::function<void(const InputEvent&)> press;
        std::function<void()> back;
        std::function<void(const std::vector<InputEvent>&)> frame;
    };

    static bool flag(const KeySet& set, Key key) {
        const auto i = static_cast<size_t>(key);
        return i < kKeys && set[i];
    }
    void apply(const InputEvent& event);
    // A key went down or up; the mouse pointer's left button does not count for anyKeyDown.
    void pressKey(Key key, bool countsAsKeyPress);
    void releaseKey(Key key);
    PointerState& pointerFor(int32_t id);
    template <class F>
    void notify(F&& call);

    Engine& engine_;
    InputSystem* previous_;
    int hook_ = 0;
    InputQueue queue_;
    std::vector<InputEvent> frame_;
    KeySet held_{};
    KeySet down_{};
    KeySet up_{};
    bool anyKeyDown_ = false;
    std::string typed_;
    Vec2 scroll_;
    std::vector<PointerState> pointers_;
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
