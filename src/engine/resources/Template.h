// A template: a resource path whose factory builds a fresh object tree each time it is instantiated.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Transform;

// Builds the tree (with GameObject::create and addComponent) and returns its root. Components wake only
// after the factory returns, so awake sees the values the factory set.
using TemplateFactory = std::function<GameObject*()>;

class Template {
public:
    Template(std::string path, TemplateFactory factory);

    const std::string& path() const { return path_; }
    // The last part of the path; the root of every instance is named after it, and pools are keyed by it.
    const std::string& name() const { return name_; }

    // A new tree with the template's local values, a root of the active scene or a child of `parent`.
    // Null (with an error line) when the factory fails.
    GameObject* instantiate(Transform* parent = nullptr) const;
    // A new tree placed at a world position and z rotation.
    GameObject* instantiate(Vec3 position, float rotationZ, Transform* parent = nullptr) const;

    friend bool operator==(const Template& a, const Template& b) { return a.path_ == b.path_; }

private:
    GameObject* build(Transform* parent, const Vec3* position, float rotationZ) const;

    std::string path_;
    std::string name_;
    std::shared_ptr<const TemplateFactory> factory_;
};

}  // namespace engine
