// Frame input state and listeners.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Turns queued events into one frame's input state. The engine's input hook runs beginFrame(),
// which clears the last frame's flags, drains the queue and passes the events in order to apply().
// That updates keys and pointers and calls press and back listeners in the middle of the batch;
// frame listeners follow once the state is complete. Held flags last across frames, while pressed,
// released, text and scroll values belong to one frame.
InputSystem* currentInput = nullptr;

template <class F>
void guarded(F&& call) {
    // An exception ends here, so the remaining listeners and events of the frame are still
    // handled.
    try {
        call();
    } catch (const std::exception& e) {
        log::error("Input listener threw: {}", e.what());
    } catch (...) {
        log::error("Input listener threw a non-standard exception");
    }
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine), previous_(currentInput) {
    currentInput = this;
    hook_ = engine_.addHook(FrameHook::Input, [this] { beginFrame(); });
}

InputSystem::~InputSystem() {
    // The hook's callback holds this object's address, so it must go before the object does.
    engine_.removeHook(hook_);
    if (currentInput == this) currentInput = previous_;
}

InputSystem* InputSystem::current() {
    return currentInput;
}

void InputSystem::beginFrame() {
    // Only the edges are cleared; held_ stays until a release arrives.
    down_.fill(false);
    up_.fill(false);
    anyKeyDown_ = false;
    typed_.clear();
    scroll_ = {};
    // Touches released last frame are gone; the mouse stays known for its position.
    std::erase_if(pointers_, [](const PointerState& p) { return !p.held && p.id != kMousePointer; });
    for (PointerState& p : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
    }
    // Events that a listener pushes from here on stay in the queue until the next frame.
    queue_.drain(frame_);
    for (const InputEvent& event : frame_)
        apply(event);
    // Runs for a frame without events too, with an empty list.
    notify([&](const Listener& l) {
        if (l.frame) l.frame(frame_);
    });
}

void InputSystem::apply(const InputEvent& event) {
    const auto keyIndex = static_cast<size_t>(event.key);
    switch (event.type) {
        case InputEvent::Type::PointerDown: {
            // The reference is good only until pointerFor() adds another pointer, so it must not
            // be kept beyond this event.
            PointerState& p = pointerFor(event.pointerId);
            p.position = event.position;
            p.held = true;
            p.pressedThisFrame = true;
            // The mouse's own pointer is its left button.
            if (event.pointerId == kMousePointer) pressKey(Key::MouseLeft, false);
            // Press listeners see the state as of this event; later events of the same frame are
            // not applied yet.
            notify([&](const Listener& l) {
                if (l.press) l.press(event);
            });
            break;
        }
        case InputEvent::Type::PointerMove:
            pointerFor(event.pointerId).position = event.position;
            break;
        case InputEvent::Type::PointerUp: {
            PointerState& p = pointerFor(event.pointerId);
            p.position = event.position;
            // Pressed stays set, so a press and release within one frame show both flags with held
            // false.
            p.held = false;
            p.releasedThisFrame = true;
            if (event.pointerId == kMousePointer) releaseKey(Key::MouseLeft);
            break;
        }
        case InputEvent::Type::KeyDown:
            // Index 0 is Unknown, and a negative key turns into a huge index. Both are turned away
            // here because pressKey() and releaseKey() index the arrays unchecked.
            if (keyIndex == 0 || keyIndex >= kKeys) break;
            pressKey(event.key, true);
            if (event.key == Key::Escape)
                notify([](const Listener& l) {
                    if (l.back) l.back();
                });
            break;
        case InputEvent::Type::KeyUp:
            if (keyIndex == 0 || keyIndex >= kKeys) break;
            releaseKey(event.key);
            break;
        case InputEvent::Type::Text:
            typed_ += event.text;
            break;
        case InputEvent::Type::Scroll:
            scroll_ = scroll_ + event.scrollDelta;
            // A scroll carries the mouse's position, so it also makes the mouse known if no other
            // event has.
            pointerFor(kMousePointer).position = event.position;
            break;
    }
}

void InputSystem::pressKey(Key key, bool countsAsKeyPress) {
    const auto i = static_cast<size_t>(key);
    if (!held_[i]) down_[i] = true;  // key repeats are not new presses
    held_[i] = true;
    if (countsAsKeyPress) anyKeyDown_ = true;
}

void InputSystem::releaseKey(Key key) {
    const auto i = static_cast<size_t>(key);
    // A release without a recorded press is not reported as a key going up.
    if (held_[i]) up_[i] = true;
    held_[i] = false;
}

PointerState& InputSystem::pointerFor(int32_t id) {
    for (PointerState& p : pointers_)
        if (p.id == id) return p;
    // A pointer first met through a move starts as not held; if it is a touch, the next frame
    // drops it.
    pointers_.push_back(PointerState{id, {}, false, false, false});
    return pointers_.back();
}

// The result points into pointers_, so use it before the next frame changes that list; an id not
// seen gives null.
const PointerState* InputSystem::pointer(int32_t id) const {
    for (const PointerState& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

int32_t InputSystem::touchCount() const {
    return static_cast<int32_t>(std::count_if(pointers_.begin(), pointers_.end(), [](const PointerState& p) {
        // A touch lifted this frame still counts, so its release can be seen before beginFrame()
        // removes it.
        return p.id != kMousePointer && (p.held || p.releasedThisFrame);
    }));
}

bool InputSystem::mouseHeld() const {
    const PointerState* p = pointer(kMousePointer);
    return p && p->held;
}

bool InputSystem::mousePressedThisFrame() const {
    const PointerState* p = pointer(kMousePointer);
    return p && p->pressedThisFrame;
}

bool InputSystem::mouseReleasedThisFrame() const {
    const PointerState* p = pointer(kMousePointer);
    return p && p->releasedThisFrame;
}

Vec2 InputSystem::mousePosition() const {
    const PointerState* p = pointer(kMousePointer);
    return p ? p->position : Vec2{};
}

int InputSystem::addPressListener(std::function<void(const InputEvent&)> listener) {
    // The three kinds of listener share one counter, so removeListener() needs only the id. Each
    // entry fills one callback, and the calls through notify() test for the empty ones.
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener), {}, {}});
    return id;
}

int InputSystem::addBackListener(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_.push_back({id, {}, std::move(listener), {}});
    return id;
}

int InputSystem::addFrameListener(std::function<void(const std::vector<InputEvent>&)> listener) {
    const int id = nextId_++;
    listeners_.push_back({id, {}, {}, std::move(listener)});
    return id;
}

void InputSystem::removeListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

template <class F>
void InputSystem::notify(F&& call) {
    // A copy: listeners may add or remove listeners.
    const std::vector<Listener> listeners = listeners_;
    // The live list is checked before each call, so a removed listener is not called later in the
    // round; one added now waits for the next round. The copy also keeps a callback alive while it
    // removes itself.
    for (const Listener& listener : listeners) {
        if (std::none_of(listeners_.begin(), listeners_.end(),
                         [&](const Listener& l) { return l.id == listener.id; }))
            continue;  // removed by an earlier listener of this round
        guarded([&] { call(listener); });
    }
}

}  // namespace engine
