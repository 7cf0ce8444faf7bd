// One object per class built from its template on first use and kept across scene loads.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"

// The live instance in `slot`; otherwise a new object from the template at T::kTemplatePath named
// T::kObjectName, null without the template. Templates are built hidden, so the component's own creation
// step waits for its first showing: the first one made is registered in `slot` here and kept across scene
// loads.
template <class T>
T* InstantiateKept(engine::Handle<T>& slot) {
    if (T* live = slot.get()) return live;
    const engine::Resources* resources = engine::Resources::current();
    engine::GameObject* made = resources != nullptr ? resources->instantiate(T::kTemplatePath) : nullptr;
    if (made == nullptr) return nullptr;
    made->setName(T::kObjectName);
    T* component = made->getComponent<T>();
    if (component != nullptr && !slot) {
        slot = component;
        engine::dontDestroyOnLoad(made);
    }
    return component;
}
