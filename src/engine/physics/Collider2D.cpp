// Collider settings, their checks, and joining or leaving the physics world with the component's steps.
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Ties a collider component's settings to its record in the physics world. Enabling registers a
// record if there is none yet and enters it, disabling makes it leave, and destroying unregisters
// it. Setters check the value, store it, then notify the world: shapeChanged for geometry and the
// trigger flag, surfaceChanged for friction and bounciness. Without a record they only store it,
// and nothing is notified. Circle and box each override describe, which turns the settings and a
// world scale into a physics::Shape that bounds() then places.
Collider2D::~Collider2D() = default;

void Collider2D::onEnable() {
    PhysicsWorld* world = PhysicsWorld::current();
    if (world == nullptr) return;
    physics::Impl& impl = *world->impl_;
    // The record outlasts a disable, so enabling again enters the same one instead of registering
    // a second.
    physics::ColliderRecord& record = record_ != nullptr ? *record_ : impl.registerCollider(*this);
    impl.enterCollider(record);
}

void Collider2D::onDisable() {
    if (record_ != nullptr) PhysicsWorld::require().impl_->leaveCollider(*record_);
}

void Collider2D::onDestroy() {
    if (record_ != nullptr) PhysicsWorld::require().impl_->unregisterCollider(*record_);
}

bool Collider2D::refuseNonFinite(const char* what, float value) const {
    if (std::isfinite(value)) return false;
    log::error("Collider on '{}': {} {} refused (not finite)", name(), what, value);
    return true;
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    // Both parts are checked before anything is stored, so a refused offset leaves the old one
    // whole. The test stops at the first bad part, which gives one error line.
    if (refuseNonFinite("offset x", offset.x) || refuseNonFinite("offset y", offset.y)) return;
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0.0f) {
        log::error("Collider on '{}': friction {} refused (must be finite and not negative)", name(),
                   friction);
        return;
    }
    friction_ = friction;
    if (record_ != nullptr) PhysicsWorld::require().impl_->surfaceChanged(*record_);
}

void Collider2D::setBounciness(float bounciness) {
    if (!std::isfinite(bounciness) || bounciness < 0.0f) {
        log::error("Collider on '{}': bounciness {} refused (must be finite and not negative)", name(),
                   bounciness);
        return;
    }
    bounciness_ = bounciness;
    if (record_ != nullptr) PhysicsWorld::require().impl_->surfaceChanged(*record_);
}

void Collider2D::shapeChanged() {
    if (record_ != nullptr) PhysicsWorld::require().impl_->colliderChanged(*record_);
}

Bounds2D Collider2D::bounds() const {
    const Transform& t = transform();
    physics::Shape shape;
    // The shape comes out scaled but neither turned nor moved; the pose below adds the object's
    // rotation and position. No record is read, so an unregistered collider works too.
    describe(shape, t.lossyScale().xy());
    const physics::Pose own{t.position().xy(), physics::Rot::degrees(t.rotationZ())};
    return physics::boundsOf(shape.placed(own));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The record's body is taken when there is one; a record without a body falls through to the
    // search, as a missing record does.
    if (record_ != nullptr && record_->body != nullptr) return record_->body->owner;
    return gameObject().getComponentInParent<Rigidbody2D>(true);
}

bool Collider2D::isSimulated() const {
    return record_ != nullptr && record_->inSim;
}

const std::string& Collision2D::otherTag() const {
    return other->gameObject().tag();
}

// --- circle -----------------------------------------------------------------------------------------------

void CircleCollider2D::setRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.0f) {
        log::error("CircleCollider2D on '{}': radius {} refused (must be finite and above 0)", name(),
                   radius);
        return;
    }
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::describe(physics::Shape& shape, Vec2 scale) const {
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) gives factor 3 and
    // radius 1.5. The center keeps the signs, so offset (1, 1) lands at (2, -3).
    const float factor = std::max(std::abs(scale.x), std::abs(scale.y));
    shape.kind = physics::ShapeKind::Circle;
    shape.center = {offset().x * scale.x, offset().y * scale.y};
    shape.rot = {};
    shape.radius = radius_ * factor;
    shape.half = {shape.radius, shape.radius};
    // Written as a negated comparison so that NaN counts as degenerate along with 0, which a zero
    // scale produces. SweepIndex::fill leaves such shapes out of the trigger pass.
    shape.degenerate = !(shape.radius > 0.0f);
}

// --- box --------------------------------------------------------------------------------------------------

void BoxCollider2D::setSize(Vec2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0.0f || size.y <= 0.0f) {
        log::error("BoxCollider2D on '{}': size ({}, {}) refused (both sides must be finite and above 0)",
                   name(), size.x, size.y);
        return;
    }
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::describe(physics::Shape& shape, Vec2 scale) const {
    shape.kind = physics::ShapeKind::Box;
    shape.center = {offset().x * scale.x, offset().y * scale.y};
    shape.rot = {};
    // Half extents must not turn negative under a mirroring scale: size (2, 1) at scale (-3, 2)
    // gives (3, 1).
    shape.half = {size_.x * std::abs(scale.x) * 0.5f, size_.y * std::abs(scale.y) * 0.5f};
    shape.radius = 0.0f;
    // One flat side is enough, so a box scaled to 0 on a single axis is degenerate.
    shape.degenerate = !(shape.half.x > 0.0f && shape.half.y > 0.0f);
}

}  // namespace engine
