// Showing and hiding the parts a widget holds through handles: a part that is gone is left alone.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

inline void ShowPart(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* live = part.get()) live->setActive(shown);
}

// A component part: its object.
template <class C>
void ShowPart(const engine::Handle<C>& part, bool shown) {
    if (C* live = part.get()) live->gameObject().setActive(shown);
}
