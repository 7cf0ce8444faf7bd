// Collider components: a circle or a box (offset, size, trigger and enabled flags) in its object's space,
// scaled by the object's world scale. A collider belongs to the nearest Rigidbody2D on its object or its
// parents; without one it is static. Contacts are reported to ContactHandler components.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
namespace physics {
struct ColliderRecord;
struct Impl;
struct Shape;
}  // namespace physics

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Given when the collider first joins the physics world (ascending, from 1 per world); kept through
    // shape changes, disabling and pooling. 0 before.
    int32_t colliderId() const { return colliderId_; }

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    // Non-finite values are refused with an error line.
    void setOffset(Vec2 offset);
    // Surface settings of a solid collider, mixed with the other's on contact: friction by geometric mean,
    // bounciness (the share of the speed into a contact kept on leaving it) by the larger of the two.
    // Negative or non-finite values are refused with an error line. Contacts already touching take them too.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // World bounds from the current transform; valid whether or not the collider is simulated.
    Bounds2D bounds() const;
    // The body it belongs to: the nearest Rigidbody2D on its object or above; null when static.
    Rigidbody2D* attachedRigidbody() const;
    // In the physics world now: enabled, active, with a simulated body (or none).
    bool isSimulated() const;

protected:
    Collider2D() = default;
    // The shape in the object's own space (before world scale).
    virtual void describe(physics::Shape& shape, Vec2 scale) const = 0;
    void shapeChanged();
    bool refuseNonFinite(const char* what, float value) const;

private:
    friend class PhysicsWorld;
    friend struct physics::Impl;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

    physics::ColliderRecord* record_ = nullptr;
    int32_t colliderId_ = 0;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool trigger_ = false;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    // Refused with an error line unless finite and above 0. World radius = radius x the larger world scale.
    void setRadius(float radius);

private:
    void describe(physics::Shape& shape, Vec2 scale) const override;

    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    // Refused with an error line unless both sides are finite and above 0. World size = size x world scale.
    void setSize(Vec2 size);

private:
    void describe(physics::Shape& shape, Vec2 scale) const override;

    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
