// Routes pointer input to the interface: each press, move and release is hit-tested against the canvases
// in draw order (topmost first) and sent as press, click, drag and release events to the handlers above
// the object hit. Keeps the selected object, which gets a per-frame event.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"

namespace engine::ui {

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The newest live event system, or null.
    static EventSystem* current();

    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels);
    // Presses closer together than this (real seconds) on the same object count as one multi-click.
    static constexpr double kMultiClickSeconds = 0.3;

    // One frame: the per-frame event of the selected object, then the events in order.
    void process(const std::vector<InputEvent>& events, double realTime);

    // The topmost graphic under a screen point (origin bottom-left) that takes pointers.
    std::optional<RaycastHit> raycast(Vec2 screenPoint) const;
    // Whether the pointer is over an interface graphic that takes pointers.
    bool isPointerOverInterface(int32_t pointerId = kMousePointer) const;

    GameObject* selectedObject() const { return selected_.get(); }
    // Deselects the previous object and selects this one (null clears the selection).
    void setSelectedObject(GameObject* object);

    // The state of a pointer seen so far, or null.
    const PointerEventData* pointerData(int32_t pointerId) const;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Handle<GameObject>> hovered;
        bool held = false;
        Handle<GameObject> lastPress;
    };

    Pointer& pointerFor(int32_t id);
    GameObject* hitObject(Vec2 point) const;
    void press(Pointer& p, Vec2 at, double realTime);
    void move(Pointer& p, Vec2 at);
    void release(Pointer& p, Vec2 at);
    void drag(Pointer& p);
    void scroll(const InputEvent& event);
    void enterExit(Pointer& p, GameObject* target);
    void deselectIfSelectionChanged(GameObject* pressed);
    void sendUpdateSelected();

    EventSystem* previous_;
    float dragThreshold_ = 10.0f;
    std::vector<Pointer> pointers_;
    Handle<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::ui
