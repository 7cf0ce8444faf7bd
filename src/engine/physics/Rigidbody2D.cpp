// Body settings and their checks; the physics world carries them into Box2D.
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Keeps a body's settings in the component and, while record_ is set, passes changes on to the
// Box2D body behind it. Setters store the value first and push it second, so a value set without a
// record stays in the fields. Velocities and position are read back from the body, because the
// simulation changes them there. Enabling enters the world, disabling leaves it and destroying
// unregisters, all through the physics world's impl_.
constexpr float kDegreesToRadians = static_cast<float>(std::numbers::pi / 180.0);
constexpr float kRadiansToDegrees = static_cast<float>(180.0 / std::numbers::pi);

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::onEnable() {
    PhysicsWorld* world = PhysicsWorld::current();
    // With no world running the component stays without a record, and the getters answer from its
    // own fields.
    if (world == nullptr) return;
    physics::Impl& impl = *world->impl_;
    // A record from an earlier enable is entered again; registering happens only when there is
    // none.
    physics::BodyRecord& record = record_ != nullptr ? *record_ : impl.registerBody(*this);
    impl.enterBody(record);
}

void Rigidbody2D::onDisable() {
    // The check comes first because require() throws without a world, and a component enabled
    // without one has no record.
    if (record_ != nullptr) PhysicsWorld::require().impl_->leaveBody(*record_);
}

void Rigidbody2D::onDestroy() {
    if (record_ != nullptr) PhysicsWorld::require().impl_->unregisterBody(*record_);
}

// Returns true when the caller must drop the value. Scalar setters pass 0 as y, so a NaN gravity
// scale is logged as (nan, 0).
bool Rigidbody2D::refuse(const char* what, Vec2 value) const {
    if (std::isfinite(value.x) && std::isfinite(value.y)) return false;
    log::error("Rigidbody2D on '{}': {} ({}, {}) refused (not finite)", name(), what, value.x, value.y);
    return true;
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    // The stored velocities are cleared too, since the velocity setters ignore static bodies and
    // could not reset them later.
    if (type == BodyType::Static) {
        velocity_ = {};
        angularVelocity_ = 0.0f;
    }
    if (record_ != nullptr) PhysicsWorld::require().impl_->applyBodySettings(*record_);
}

void Rigidbody2D::setSimulated(bool simulated) {
    // An unchanged value stops here, so repeated calls do not enter or leave the body twice.
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (record_ == nullptr) return;
    physics::Impl& impl = *PhysicsWorld::require().impl_;
    if (simulated)
        impl.enterBody(*record_);
    else
        impl.leaveBody(*record_);
}

Vec2 Rigidbody2D::velocity() const {
    if (record_ == nullptr) return velocity_;
    const b2Vec2 v = record_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (refuse("velocity", velocity)) return;
    if (type_ == BodyType::Static) return;
    velocity_ = velocity;
    if (record_ != nullptr) record_->body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
    if (record_ == nullptr) return angularVelocity_;
    // Box2D works in radians per second: pi from the body is returned as 180.
    return record_->body->GetAngularVelocity() * kRadiansToDegrees;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (refuse("angular velocity", {degreesPerSecond, 0.0f})) return;
    if (type_ == BodyType::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (record_ != nullptr) record_->body->SetAngularVelocity(degreesPerSecond * kDegreesToRadians);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (refuse("gravity scale", {scale, 0.0f})) return;
    gravityScale_ = scale;
    if (record_ != nullptr) PhysicsWorld::require().impl_->applyBodySettings(*record_);
}

void Rigidbody2D::setMass(float mass) {
    // The finite test is needed besides the comparison, because NaN <= 0 is false.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        log::error("Rigidbody2D on '{}': mass {} refused (must be finite and above 0)", name(), mass);
        return;
    }
    mass_ = mass;
    if (record_ != nullptr) PhysicsWorld::require().impl_->applyMass(*record_);
}

void Rigidbody2D::setConstraints(BodyConstraints constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    if (record_ != nullptr) PhysicsWorld::require().impl_->applyBodySettings(*record_);
}

void Rigidbody2D::sleep() {
    if (record_ != nullptr) record_->body->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (record_ != nullptr) record_->body->SetAwake(true);
}

bool Rigidbody2D::isSleeping() const {
    return record_ != nullptr && !record_->body->IsAwake();
}

void Rigidbody2D::addForce(Vec2 force) {
    if (refuse("force", force)) return;
    // The last argument wakes a sleeping body; Box2D would otherwise ignore the force. Without a
    // record the force is dropped, not kept for later.
    if (record_ != nullptr && type_ == BodyType::Dynamic)
        record_->body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (refuse("impulse", impulse)) return;
    if (record_ != nullptr && type_ == BodyType::Dynamic)
        record_->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

Vec2 Rigidbody2D::position() const {
    if (record_ == nullptr) return transform().position().xy();
    const b2Vec2 p = record_->body->GetPosition();
    return {p.x, p.y};
}

}  // namespace engine
