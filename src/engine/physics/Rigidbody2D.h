// A 2D physics body: dynamic (moved by gravity, forces and contacts), kinematic (moved by its velocity
// only) or static; switchable at run time. Its object's transform follows the body after each step, and a
// transform moved by code moves the body at the next step. Angles are in degrees.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
namespace physics {
struct BodyRecord;
struct Impl;
}  // namespace physics

class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    // Not simulated: no contacts, not found by queries, not moved. Simulated again: overlaps enter anew.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    // Setters refuse non-finite values with an error line. A static body has no velocity.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    // Refused unless finite and above 0.
    void setMass(float mass);
    BodyConstraints constraints() const { return constraints_; }
    void setConstraints(BodyConstraints constraints);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    // Acts during the next fixed step only: velocity change = force / mass x step length. Dynamic bodies.
    void addForce(Vec2 force);
    // Velocity change = impulse / mass, now. Dynamic bodies.
    void addImpulse(Vec2 impulse);

    // Where the physics world has the body (the transform's pose once stepped).
    Vec2 position() const;

private:
    friend class PhysicsWorld;
    friend struct physics::Impl;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool refuse(const char* what, Vec2 value) const;

    physics::BodyRecord* record_ = nullptr;
    BodyType type_ = BodyType::Dynamic;
    BodyConstraints constraints_ = BodyConstraints::None;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    // Kept while the body is not in a physics world.
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
};

}  // namespace engine
