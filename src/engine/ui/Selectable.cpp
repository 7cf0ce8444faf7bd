// Selectable state and transition tint.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

// Derives one state from the interactable switch, the pointer flags and the selection, and tints
// the target graphic to match. The event handlers record flags and call refreshTint, which asks
// state() afresh, so no combined state is stored that could go stale. Selection takes a detour:
// select() hands the object to the event system, and selected_ changes in onSelect and onDeselect.
void Selectable::setInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Gives up the selection only if the event system still names this object, so another object's
    // selection is not cleared.
    if (!value && selected_)
        if (EventSystem* events = EventSystem::current(); events && events->selectedObject() == &gameObject())
            events->setSelectedObject(nullptr);
    refreshTint();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && groupsAllowInteraction(gameObject());
}

void Selectable::setTransition(Transition transition) {
    transition_ = transition;
    // refreshTint does nothing for None, so the last state's tint would otherwise stay on the
    // graphic.
    if (transition == Transition::None)
        if (Graphic* g = targetGraphic()) g->setTint(Color::white());
    refreshTint();
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    refreshTint();
}

Graphic* Selectable::targetGraphic() const {
    // Once a target has been set, even to null, there is no fallback to the object's own graphic.
    if (targetSet_) return target_.get();
    return graphicOf(ensureRect(gameObject()));
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    // The old graphic must be reset before target_ changes; afterwards nothing here would reach it
    // to remove its tint.
    if (Graphic* old = targetGraphic(); old != nullptr && old != graphic) old->setTint(Color::white());
    target_ = graphic;
    targetSet_ = true;
    refreshTint();
}

// The order decides when several flags hold. After a click the pointer is usually still inside,
// yet the state is Selected, not Highlighted; while the button is held, Pressed wins over both.
Selectable::State Selectable::state() const {
    if (!isInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::refreshTint() {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (g == nullptr) return;
    switch (state()) {
        case State::Normal:
            g->setTint(colors_.normal);
            break;
        case State::Highlighted:
            g->setTint(colors_.highlighted);
            break;
        case State::Pressed:
            g->setTint(colors_.pressed);
            break;
        case State::Selected:
            g->setTint(colors_.selected);
            break;
        case State::Disabled:
            g->setTint(colors_.disabled);
            break;
    }
}

void Selectable::select() {
    if (EventSystem* events = EventSystem::current()) events->setSelectedObject(&gameObject());
}

void Selectable::onPointerDown(PointerEventData& /*data*/) {
    if (!isInteractable()) return;
    select();
    pointerDown_ = true;
    refreshTint();
}

void Selectable::onPointerUp(PointerEventData& /*data*/) {
    // Cleared without asking isInteractable, so a widget switched off during a press does not stay
    // pressed.
    pointerDown_ = false;
    refreshTint();
}

void Selectable::onPointerEnter(PointerEventData& /*data*/) {
    // Recorded even while not interactable, so the highlight can appear as soon as interaction is
    // allowed again.
    pointerInside_ = true;
    refreshTint();
}

void Selectable::onPointerExit(PointerEventData& /*data*/) {
    pointerInside_ = false;
    refreshTint();
}

void Selectable::onSelect(BaseEventData& /*data*/) {
    selected_ = true;
    refreshTint();
}

void Selectable::onDeselect(BaseEventData& /*data*/) {
    selected_ = false;
    refreshTint();
}

void Selectable::onEnable() {
    refreshTint();
}

void Selectable::onDisable() {
    // The pointer may leave or be released while this is disabled, so old flags must not survive;
    // selected_ stays with the selection events.
    pointerDown_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic(); g != nullptr && transition_ == Transition::ColorTint)
        g->setTint(Color::white());
}

void Selectable::lateUpdate() {
    if (transition_ == Transition::ColorTint) refreshTint();
}

}  // namespace engine::ui
