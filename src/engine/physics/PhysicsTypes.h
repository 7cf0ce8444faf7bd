// Small types of the 2D physics layer: body kinds and constraints, layer masks, bounds, query filters and
// results, and the contact callbacks components receive.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
namespace physics {
struct HandlerAccess;
}

enum class BodyType : uint8_t { Dynamic, Kinematic, Static };

// Bit set: freezing x and y keeps the body where it is, freezing rotation keeps its angle.
enum class BodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool hasFlag(BodyConstraints set, BodyConstraints flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// Category bits of named layers (see PhysicsLayers); bit 31 stands for every layer without a name.
using LayerMask = uint32_t;
inline constexpr LayerMask kEveryLayer = 0xFFFFFFFFu;

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 center;
    Vec2 extents;  // half the size

    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.0f; }
    bool contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
};

struct QueryFilter {
    LayerMask layers = kEveryLayer;
    bool includeTriggers = true;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing was hit
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    // Where the cast shape's centre is at the hit: the point itself for a ray.
    Vec2 centroid;

    explicit operator bool() const { return collider != nullptr; }
};

// A solid contact as one side sees it.
struct Collision2D {
    Collider2D* other = nullptr;  // the collider touched
    Collider2D* own = nullptr;    // the receiver's collider
    const std::string& otherTag() const;
};

// Mixed into a component to hear about contacts of the colliders on its object (and, for a body, of the
// colliders attached to it). Calls come after each physics step, ordered by collider id; components that
// are disabled hear them too (so a contact can enable one), components of destroyed objects do not.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;

    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend struct physics::HandlerAccess;

    // Overridden (in any section) to hear stays. This version marks a handler that did not override it, so
    // the physics world stops calling it; it is private so that no override can reach it and be marked.
    virtual void onTriggerStay2D(Collider2D& /*other*/) { hearsNoStays_ = true; }

    bool hearsNoStays_ = false;
};

}  // namespace engine
