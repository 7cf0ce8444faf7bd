// Game object state and the destroy helpers.
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

// Keeps a node's own state and leaves the wider effects to the world: activation and added
// components are recorded here first and then passed on, while creation and destruction are just
// forwarded. Scene id, path and name search walk the transform tree on each call, so they follow a
// change of parent. The free helpers ignore null.
GameObject* GameObject::create(std::string name, Transform* parent) {
    return World::require().createObject(std::move(name), parent);
}

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int32_t layer) {
    if (layer < 0 || layer > 31) {
        log::error("Layer {} out of range 0..31 for '{}'", layer, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    world_->refreshHierarchy(*this);
}

int32_t GameObject::sceneId() const {
    const Transform* top = &transform_;
    while (top->parent() != nullptr)
        top = top->parent();
    return top->gameObject().sceneId_;
}

// Takes ownership either way: a refused component is deleted with the parameter, which is why
// addComponent then returns null instead of its raw pointer.
bool GameObject::attach(std::unique_ptr<Component> component, StepMask steps) {
    if (destroyed_) {
        log::error("Cannot add a component to '{}': it is destroyed", name_);
        return false;
    }
    Component& added = *component;
    added.owner_ = this;
    added.steps_ = steps;
    components_.push_back(std::move(component));
    // A cached entry may be a remembered miss that the new component now answers. Clearing comes
    // before attached(), so lookups made from there search the full list.
    for (LookupCache& entry : lookups_)
        entry = {};
    world_->attached(added);
    return true;
}

const GameObject* GameObject::parentObject() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    for (const Transform* child : transform_.children()) {
        // A child's whole subtree is searched before its next sibling, so a deeper match under the
        // first child wins over the second child itself.
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = child->gameObject().findDescendant(name)) return found;
    }
    return nullptr;
}

std::string GameObject::path() const {
    std::string result = name_;
    for (const Transform* up = transform_.parent(); up != nullptr; up = up->parent())
        result.insert(0, up->gameObject().name() + '/');
    return result;
}

void destroy(GameObject* object) {
    if (object != nullptr) object->world().destroy(object);
}

void destroyImmediate(GameObject* object) {
    if (object != nullptr) object->world().destroyImmediate(object);
}

void dontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) object->world().dontDestroyOnLoad(object);
}

}  // namespace engine
