// Place of a game object in its tree: local position, rotation (degrees) and scale relative to the parent,
// world values derived from the chain of parents, and the ordered children. The scene is flat: a turn about
// the x or y axis shows as the object seen edge-on, squashed along that axis by the angle's cosine.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class GameObject;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) {
        localPosition_ = position;
        changed();
    }
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) {
        localRotationZ_ = degrees;
        changed();
    }
    // Turns about the horizontal (x) and vertical (y) axes, applied after the z turn (z, then x, then y).
    // Turns of nested objects combine as their flat pictures do: their squashes multiply.
    float localRotationX() const { return localRotationX_; }
    void setLocalRotationX(float degrees) {
        localRotationX_ = degrees;
        changed();
    }
    float localRotationY() const { return localRotationY_; }
    void setLocalRotationY(float degrees) {
        localRotationY_ = degrees;
        changed();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) {
        localScale_ = scale;
        changed();
    }

    // World values. Rotation sums the chain (as a 2D scene turns about z only); scale multiplies it.
    Vec3 position() const;
    void setPosition(Vec3 position);
    float rotationZ() const;
    void setRotationZ(float degrees);
    Vec3 lossyScale() const;
    // The product along the chain of the cosines of the y turns (x) and of the x turns (y): how much the
    // object is squashed across and up the screen by the turns out of the plane (negative: seen from behind).
    Vec2 tiltScale() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformVector(Vec3 local) const;  // rotation and scale, no translation
    Vec3 inverseTransformVector(Vec3 world) const;

    // Each write to a transform's local values or parent stamps it above every stamp given before (to any
    // transform), so this, the highest stamp along the chain of parents, changes whenever the world values
    // may have: equal stamps mean equal world values.
    uint64_t changeStamp() const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world position, rotation and scale when `worldPositionStays`, else the local values.
    // Refused (with an error line) for a parent inside this subtree or a destroyed object.
    void setParent(Transform* parent, bool worldPositionStays = true);
    bool isChildOf(const Transform& ancestor) const;  // true for itself too

    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    Transform* child(int32_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, inactive ones included.
    Transform* find(std::string_view name) const;

    // Order among siblings; for a root object, among the root objects.
    int32_t siblingIndex() const;
    void setSiblingIndex(int32_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(INT32_MAX); }

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject& owner) : owner_(&owner) { changed(); }

    void changed() { stamp_ = ++lastStamp_; }

    struct Affine;
    Affine localToWorld() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotationZ_ = 0.0f;
    float localRotationX_ = 0.0f;
    float localRotationY_ = 0.0f;
    uint64_t stamp_ = 0;
    static inline uint64_t lastStamp_ = 0;  // the engine's objects live on one thread
};

}  // namespace engine
