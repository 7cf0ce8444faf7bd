// Base of the managers that exist once and outlive scene loads: made on first use on an object of their own
// and held through a handle, so a destroyed manager reads absent and the next getInstance makes a new one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"

// The reset registry's name for the singleton of a type (out of line: inlined, g++ 12 misreads the join).
std::string singletonResetName(const char* typeName);

// T is the manager itself. Each manager's own getInstance() passes its object name to the base's.
template <class T>
class SingletonObject : public engine::Component {
public:
    // The live instance; otherwise a new object named `name` carrying a new T. Never searches the scene
    // for a T placed there. Never null. Needs a current engine world.
    static T* getInstance(std::string_view name) {
        if (T* live = instance().get()) return live;
        engine::GameObject* object = engine::GameObject::create(std::string(name));
        T* created = object->addComponent<T>();
        if (created == nullptr) throw std::logic_error("a new object refused a component");
        // Inside a scene or template build the creation step runs later; it then finds itself registered.
        if (!instance()) instance() = created;
        return created;
    }

protected:
    // The creation step. The first instance registers and is kept across scene loads; a later duplicate
    // destroys its own object (at the end of the frame). Overrides call this first to keep that.
    void awake() override {
        T* self = static_cast<T*>(this);
        engine::Handle<T>& registered = instance();
        if (!registered) {
            registered = self;
        } else if (registered.get() != self) {
            engine::destroy(&gameObject());
            return;
        }
        engine::dontDestroyOnLoad(&gameObject());
    }

    // The registered instance; managers with their own registration write it themselves. Forgotten by the
    // reset registry, so a handle never outlives the engine that made its object.
    static engine::Handle<T>& instance() {
        static engine::Handle<T> registered;
        static const engine::ResetEntry reset(singletonResetName(typeid(T).name()),
                                              engine::ResetStage::Instances, [] { registered.reset(); });
        return registered;
    }
};
