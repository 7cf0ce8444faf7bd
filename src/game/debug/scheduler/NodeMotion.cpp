// The node's motion: moving by velocity and acceleration, turning by angular speed, scaling by callback,
// the setters the motion actions use and the headings a node reads.
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "game/debug/scheduler/Node.h"
#include "game/debug/scheduler/NodeVectors.h"

namespace ActionSystem {

void Node::move() {
    const float step = nodeStep();
    if (moveByDelegate) {
        // Held outside the member while it runs: a callback may replace itself (a tween going still at its
        // end), which would otherwise destroy the callable in the middle of its call.
        Actions::Move running = std::exchange(moveBy, nullptr);
        velocity = running ? running(localTime) : engine::Vec3{};
        if (!moveBy) moveBy = std::move(running);
    } else if (accelerationNotZero) {
        velocity = velocity + acceleration * step;
    }
    // At constant velocity the heading stays; it follows the velocity only while accelerating.
    if (checkRotate && accelerationNotZero && velocity.x != 0.0f)
        angle = Actions::getRotation(velocity) + checkRotateOffset;
    engine::Transform& own = transform();
    own.setLocalPosition(own.localPosition() + velocity * step);
}

void Node::turn() {
    if (rotateByDelegate) {
        // Degrees per node step, taken into the heading so that it stays the node's facing.
        angle += rotateBy(localTime);
    } else {
        if (angularAcceleration != 0.0f) palstance += angularAcceleration * nodeStep();
        if (palstance != 0.0f) angle += palstance;
    }
    if (angle > 180.0f) {
        angle -= 360.0f;
    } else if (angle < -180.0f) {
        angle += 360.0f;
    }
    // The heading owns the turn: once z has left it, the rotation is written as (0, 0, angle).
    engine::Transform& own = transform();
    if (own.localRotationZ() != angle) {
        own.setLocalRotationX(0.0f);
        own.setLocalRotationY(0.0f);
        own.setLocalRotationZ(angle);
    }
}

void Node::scale() {
    if (scaleByDelegate) transform().setLocalScale(scaleWith(localTime));
}

void Node::setVelocity(Actions::Move move, float delay) {
    if (delay != 0.0f) {
        later(delay, [move = std::move(move)](Node& node) { node.setVelocity(move, 0.0f); });
        return;
    }
    moveBy = std::move(move);
    moveByDelegate = true;
}

void Node::setVelocity(engine::Vec3 vel, float delay) {
    if (delay != 0.0f) {
        later(delay, [vel](Node& node) { node.setVelocity(vel, 0.0f); });
        return;
    }
    moveByDelegate = false;
    velocity = vel;
}

void Node::addVelocity(engine::Vec3 vel, float delay) {
    if (delay != 0.0f) {
        later(delay, [vel](Node& node) { node.addVelocity(vel, 0.0f); });
        return;
    }
    moveByDelegate = false;
    velocity = velocity + vel;
}

void Node::releaseMoveDelegate(float delay, float /*ratio*/) {
    if (delay != 0.0f) {
        later(delay, [](Node& node) { node.releaseMoveDelegate(0.0f, 0.0f); });
        return;
    }
    moveByDelegate = false;
}

void Node::setAcceleration(engine::Vec3 acc, float delay) {
    if (delay != 0.0f) {
        later(delay, [acc](Node& node) { node.setAcceleration(acc, 0.0f); });
        return;
    }
    moveByDelegate = false;
    acceleration = acc;
    accelerationNotZero = vectors::differ(acc, engine::Vec3{});
}

void Node::setAcceleration(float acc, float delay, float angleOffset) {
    if (acc == 0.0f) {
        setAcceleration(engine::Vec3{}, delay);
        return;
    }
    const engine::Vec3 direction =
        angleOffset == 0.0f ? vectors::unit(velocity) : Actions::getDirection(angle + angleOffset);
    setAcceleration(direction * acc, delay);
}

void Node::setCheckRotate(float offSet) {
    checkRotate = true;
    rotateByNode = true;
    checkRotateOffset = offSet;
}

void Node::setOpacity(float opc) {
    engine::SpriteRenderer* sprite = m_SprFly.get();
    if (sprite == nullptr) return;
    engine::Color color = sprite->color();
    color.a = opc;
    sprite->setColor(color);
}

float Node::getRotation(float offSet) const {
    return transform().rotationZ() - 90.0f + offSet;
}

engine::Vec3 Node::getDirection(float offSet) const {
    const float radians = (angle - 90.0f + offSet) * vectors::kDegToRad;
    return {vectors::cosf1(radians), vectors::sinf1(radians), 0.0f};
}

float Node::getPlayerDirection() const {
    const engine::Vec3 own = transform().position();
    const engine::Vec3 toHero = vectors::unit(playerPos - own);
    if (toHero.x == 0.0f) return own.y > playerPos.y ? -90.0f : 90.0f;
    const float heading = vectors::atanf1(toHero.y / toHero.x) * vectors::kRadToDeg;
    return own.x > playerPos.x ? heading + 180.0f : heading;
}

}  // namespace ActionSystem
