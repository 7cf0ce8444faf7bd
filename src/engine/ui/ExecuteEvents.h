// Sending an event to the handlers of an object: every active and enabled component of the object that
// implements the handler interface, in component order; or to the first object upwards that has one.
#pragma once

#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine::ui::events {

template <class H>
bool canHandle(const GameObject& object) {
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr) return true;
    }
    return false;
}

// Calls `call(handler)` on each handler of the object. A handler's exception is logged; the others still run.
template <class H, class F>
bool execute(GameObject* target, F&& call) {
    if (target == nullptr || target->isDestroyed()) return false;
    std::vector<Handle<Component>> handlers;
    for (int32_t i = 0; i < target->componentCount(); ++i) {
        Component* c = target->component(i);
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr) handlers.emplace_back(c);
    }
    for (const Handle<Component>& handle : handlers) {
        Component* c = handle.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& e) {
            log::error("Interface event handler on '{}' threw: {}", c->name(), e.what());
        } catch (...) {
            log::error("Interface event handler on '{}' threw a non-standard exception", c->name());
        }
    }
    return !handlers.empty();
}

// The object itself or its nearest ancestor that handles H, or null.
template <class H>
GameObject* handlerUp(GameObject* start) {
    for (GameObject* at = start; at != nullptr;
         at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr)
        if (canHandle<H>(*at)) return at;
    return nullptr;
}

// Sends to the first object upwards that handles H; returns that object, or null.
template <class H, class F>
GameObject* executeHierarchy(GameObject* start, F&& call) {
    GameObject* target = handlerUp<H>(start);
    if (target != nullptr) execute<H>(target, call);
    return target;
}

}  // namespace engine::ui::events
