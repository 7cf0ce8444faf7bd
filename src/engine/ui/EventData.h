// What pointer and selection events carry, and the handler interfaces widgets implement to receive them.
// The event system sends each event to the first object, from the one hit upwards, that handles it.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine::ui {

class EventSystem;

struct BaseEventData {
    EventSystem* system = nullptr;
    bool used = false;
    void use() { used = true; }
};

struct PointerEventData : BaseEventData {
    int32_t pointerId = -1;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;
    Handle<GameObject> pointerCurrentRaycast;  // the object under the pointer now
    Handle<GameObject> pointerPressRaycast;    // the object hit when the press began
    Handle<GameObject> pointerEnter;           // the object the pointer is over (for enter and exit)
    Handle<GameObject> pointerPress;           // the object that took the press (or its click)
    Handle<GameObject> rawPointerPress;        // the object hit by the press, handled or not
    Handle<GameObject> pointerDrag;            // the object that takes a drag from this press
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int32_t clickCount = 0;
    double clickTime = 0.0;  // real time of the last click
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& data) = 0;
};
// Told when a press lands on something that could be dragged, before the drag threshold is passed.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& data) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelect(BaseEventData& data) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect(BaseEventData& data) = 0;
};
// Sent every frame to the selected object (a pressed button stays selected until something else is).
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void onUpdateSelected(BaseEventData& data) = 0;
};

}  // namespace engine::ui
