// Instantiation of templates inside a construction scope.
#include "engine/resources/Template.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

// Turns a stored factory into placed objects. The constructor derives the name from the path's
// last part: "ui/Button" gives "Button", and a path without a slash is its own name. Both
// instantiate overloads go through build(), which runs the factory in a construction scope, then
// names, parents and places the root. Copies of a template share one immutable factory.
Template::Template(std::string path, TemplateFactory factory)
    : path_(std::move(path)), factory_(std::make_shared<const TemplateFactory>(std::move(factory))) {
    const size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

GameObject* Template::instantiate(Transform* parent) const {
    // A null position tells build() to leave the placement the factory chose; the angle is then
    // ignored.
    return build(parent, nullptr, 0.0f);
}

GameObject* Template::instantiate(Vec3 position, float rotationZ, Transform* parent) const {
    return build(parent, &position, rotationZ);
}

GameObject* Template::build(Transform* parent, const Vec3* position, float rotationZ) const {
    World& world = World::require();
    // Opened before the factory runs and held until return, so the name, parent and position set
    // below are in place before the scope closes.
    World::ConstructionScope scope(world);
    GameObject* root = nullptr;
    try {
        // An empty std::function is skipped, leaving root null, where calling it would throw
        // bad_function_call.
        if (*factory_) root = (*factory_)();
    } catch (const std::exception& e) {
        log::error("Template '{}' failed to build: {}", path_, e.what());
        root = nullptr;
    } catch (...) {
        log::error("Template '{}' failed to build", path_);
        root = nullptr;
    }
    // Exceptions arrive here too, with root reset to null, so every failure abandons the scope
    // before returning.
    if (root == nullptr || root->isDestroyed()) {
        if (root == nullptr) log::error("Template '{}' built no object", path_);
        scope.abandon();
        return nullptr;
    }
    root->setName(name_);
    // The parent is set before the world position; the other way round, attaching could move the
    // root off it.
    if (parent != nullptr) root->transform().setParent(parent, false);
    if (position != nullptr) {
        root->transform().setPosition(*position);
        root->transform().setRotationZ(rotationZ);
    }
    return root;
}

}  // namespace engine
