// Pointer dispatch: press, click, drag and release routing, enter and exit, selection.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Turns a batch of input events into handler calls on the objects under each pointer. process
// updates the selected object, then routes events to press, move, release or scroll, which share
// one record per pointer id. press picks the press and drag targets, drag and release act on them,
// and release clears them for the next press. Hovering is tracked apart from that, by enterExit
// comparing the old target with the new. Handlers may change the scene, so the record holds its
// targets as handles.
EventSystem* currentSystem = nullptr;

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Null in gives null out, so loops that climb with it end past the top object.
GameObject* parentOf(GameObject* object) {
    const Transform* parent = object ? object->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// The nearest object that is `a` or above it and also `b` or above it.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    // For two buttons in one panel this yields the panel; if one object is above the other, it
    // yields the upper one; for separate trees, null.
    for (GameObject* x = a; x != nullptr; x = parentOf(x))
        for (GameObject* y = b; y != nullptr; y = parentOf(y))
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// The newest system becomes current and remembers the one it replaced, which the destructor puts
// back if this one is still current.
EventSystem::EventSystem() : previous_(currentSystem) {
    currentSystem = this;
}

EventSystem::~EventSystem() {
    if (currentSystem == this) currentSystem = previous_;
}

EventSystem* EventSystem::current() {
    return currentSystem;
}

void EventSystem::setDragThreshold(float pixels) {
    // Negative, infinite and not-a-number values leave the old threshold in place. Zero is
    // accepted and lets the first movement start a drag.
    if (std::isfinite(pixels) && pixels >= 0.0f) dragThreshold_ = pixels;
}

std::optional<RaycastHit> EventSystem::raycast(Vec2 screenPoint) const {
    RaycastHit hit;
    if (!Canvas::raycastAll(screenPoint, hit)) return std::nullopt;
    return hit;
}

GameObject* EventSystem::hitObject(Vec2 point) const {
    RaycastHit hit;
    return Canvas::raycastAll(point, hit) ? hit.object : nullptr;
}

bool EventSystem::isPointerOverInterface(int32_t pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    // Answers from the pointer's last event; no new hit test is made.
    return data != nullptr && static_cast<bool>(data->pointerCurrentRaycast);
}

const PointerEventData* EventSystem::pointerData(int32_t pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.data.pointerId == pointerId) return &p.data;
    return nullptr;
}

// A move or release of an unknown id also creates a record; process drops it again at its end
// unless it is held or is the mouse.
EventSystem::Pointer& EventSystem::pointerFor(int32_t id) {
    for (Pointer& p : pointers_)
        if (p.data.pointerId == id) return p;
    Pointer& added = pointers_.emplace_back();
    added.data.pointerId = id;
    added.data.system = this;
    return added;
}

void EventSystem::setSelectedObject(GameObject* object) {
    if (selecting_) return;  // a select or deselect handler selecting again would recurse
    if (object == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    data.system = this;
    events::execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.onDeselect(data); });
    // Swapped between the two calls: the deselect handler still sees the old selection, the select
    // handler the new one.
    selected_ = object;
    events::execute<ISelectHandler>(selected_.get(), [&](ISelectHandler& h) { h.onSelect(data); });
    selecting_ = false;
}

void EventSystem::deselectIfSelectionChanged(GameObject* pressed) {
    // Climbing to the nearest select handler keeps the selection when the press lands on a plain
    // child of the selected object. This method only clears; it never selects the pressed object.
    GameObject* selectable = events::handlerUp<ISelectHandler>(pressed);
    if (selectable != selected_.get()) setSelectedObject(nullptr);
}

void EventSystem::sendUpdateSelected() {
    GameObject* selected = selected_.get();
    if (selected == nullptr) return;
    // An inactive object stays selected but gets no updates.
    if (!selected->activeInHierarchy()) return;
    BaseEventData data;
    data.system = this;
    events::execute<IUpdateSelectedHandler>(selected,
                                            [&](IUpdateSelectedHandler& h) { h.onUpdateSelected(data); });
}

void EventSystem::process(const std::vector<InputEvent>& events, double realTime) {
    sendUpdateSelected();
    for (const InputEvent& event : events) {
        switch (event.type) {
            case InputEvent::Type::PointerDown: {
                Pointer& p = pointerFor(event.pointerId);
                if (p.held) release(p, p.data.position);  // a lost release: end the old press first
                press(p, event.position, realTime);
                break;
            }
            case InputEvent::Type::PointerMove:
                move(pointerFor(event.pointerId), event.position);
                break;
            case InputEvent::Type::PointerUp: {
                Pointer& p = pointerFor(event.pointerId);
                if (!p.held) break;
                // A release at a new place counts as a move first, so a drag receives its last
                // stretch before it ends.
                if (!(event.position == p.data.position)) move(p, event.position);
                release(p, event.position);
                break;
            }
            case InputEvent::Type::Scroll:
                scroll(event);
                break;
            default:
                break;
        }
    }
    // Touches that ended are forgotten; the mouse keeps its hover state.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held && p.data.pointerId != kMousePointer; });
}

void EventSystem::press(Pointer& p, Vec2 at, double realTime) {
    PointerEventData& d = p.data;
    GameObject* current = hitObject(at);
    d.position = at;
    d.delta = {};
    d.pressPosition = at;
    d.pointerCurrentRaycast = current;
    d.pointerPressRaycast = current;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.used = false;
    p.held = true;

    // Runs before the down handlers; afterwards it could clear a selection they had just made.
    deselectIfSelectionChanged(current);
    enterExit(p, current);

    GameObject* pressed = events::executeHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    // If nothing handles the press itself, the nearest click handler is remembered, so release can
    // still click it.
    if (pressed == nullptr) pressed = events::handlerUp<IPointerClickHandler>(current);

    // Time runs from the previous press, not its release. Repeated quick presses on the same
    // object count 1, 2, 3; another object or a longer pause starts again at 1.
    if (pressed != nullptr && pressed == p.lastPress.get() && realTime - d.clickTime < kMultiClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = realTime;
    p.lastPress = pressed;

    d.pointerPress = pressed;
    d.rawPointerPress = current;
    // Looked up apart from the press target, so a button can take the press while a scrolling
    // parent takes the drag.
    d.pointerDrag = events::handlerUp<IDragHandler>(current);
    // The handler gets the live record and may switch off useDragThreshold, which drag reads
    // later.
    if (GameObject* dragTarget = d.pointerDrag.get())
        events::execute<IInitializePotentialDragHandler>(
            dragTarget, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::move(Pointer& p, Vec2 at) {
    PointerEventData& d = p.data;
    // Has to come before the position is overwritten, or the delta would be zero.
    d.delta = at - d.position;
    d.position = at;
    GameObject* current = hitObject(at);
    d.pointerCurrentRaycast = current;
    // A touch only hovers while it is down; the mouse hovers always.
    if (p.held || d.pointerId == kMousePointer) enterExit(p, current);
    if (p.held) drag(p);
}

void EventSystem::drag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* target = d.pointerDrag.get();
    if (target == nullptr || (d.delta.x == 0.0f && d.delta.y == 0.0f)) return;
    // Measured from where the press began, not from the last event: with a threshold of 10, three
    // moves of 4 in a line reach 4, 8 and 12, and the third starts the drag.
    if (!d.dragging && (!d.useDragThreshold || distance(d.pressPosition, d.position) >= dragThreshold_)) {
        events::execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // The drag takes over from a press on something else: that press ends without a click.
    if (GameObject* pressed = d.pointerPress.get(); pressed != nullptr && pressed != target) {
        events::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        d.eligibleForClick = false;
        // With the press forgotten, this takeover happens once and release has no pressed object
        // left to lift or click. An object that took both press and drag skips this and can still
        // be clicked.
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Read again from the handle, since the handlers above may have removed the target.
    if (GameObject* still = d.pointerDrag.get())
        events::execute<IDragHandler>(still, [&](IDragHandler& h) { h.onDrag(d); });
}

void EventSystem::release(Pointer& p, Vec2 at) {
    PointerEventData& d = p.data;
    d.position = at;
    GameObject* current = hitObject(at);
    d.pointerCurrentRaycast = current;
    p.held = false;

    GameObject* pressed = d.pointerPress.get();
    events::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    GameObject* clickTarget = events::handlerUp<IPointerClickHandler>(current);
    // A click needs the release to be over the same click handler: pressing a button and sliding
    // off it sends the up but no click. An object that takes the press without handling clicks
    // also keeps its parent from being clicked.
    if (pressed != nullptr && pressed == clickTarget && d.eligibleForClick)
        events::execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    if (GameObject* dragTarget = d.pointerDrag.get(); dragTarget != nullptr && d.dragging)
        events::execute<IEndDragHandler>(dragTarget, [&](IEndDragHandler& h) { h.onEndDrag(d); });

    // Cleared only after the handlers, which can still read the press and drag state.
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    d.dragging = false;
    // A lifted touch leaves everything it hovered, while the mouse goes on hovering over what is
    // under it.
    enterExit(p, d.pointerId == kMousePointer ? current : nullptr);
}

void EventSystem::scroll(const InputEvent& event) {
    Pointer& p = pointerFor(kMousePointer);
    p.data.position = event.position;
    p.data.scrollDelta = event.scrollDelta;
    GameObject* current = hitObject(event.position);
    p.data.pointerCurrentRaycast = current;
    events::executeHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.onScroll(p.data); });
    // The record outlives this event, so the delta is zeroed to keep it out of later ones.
    p.data.scrollDelta = {};
}

void EventSystem::enterExit(Pointer& p, GameObject* target) {
    PointerEventData& d = p.data;
    // Also covers a hovered object that is gone: its handle is empty, but the remaining objects in
    // the list still get their exit.
    if (target == nullptr || !d.pointerEnter) {
        for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it)
            events::execute<IPointerExitHandler>(it->get(),
                                                 [&](IPointerExitHandler& h) { h.onPointerExit(d); });
        p.hovered.clear();
        d.pointerEnter.reset();
        if (target == nullptr) return;
    }
    GameObject* entered = d.pointerEnter.get();
    if (entered == target) return;
    // Moving between two buttons of one panel exits the first and enters the second; the panel and
    // everything above it hear nothing.
    GameObject* root = commonRoot(entered, target);
    for (GameObject* t = entered; t != nullptr && t != root; t = parentOf(t)) {
        events::execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.onPointerExit(d); });
        std::erase(p.hovered, Handle<GameObject>(t));
    }
    // Set between the loops, so exit handlers see the old target and enter handlers the new one.
    d.pointerEnter = target;
    for (GameObject* t = target; t != nullptr && t != root; t = parentOf(t)) {
        events::execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.onPointerEnter(d); });
        p.hovered.emplace_back(t);
    }
}

}  // namespace engine::ui
