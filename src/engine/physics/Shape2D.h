// Exact geometry of collider shapes (circles and oriented boxes) without Box2D's polygon skin: overlap,
// containment, ray casts, circle casts and bounds. Used by the trigger pass and the queries.
#pragma once

#include <cstdint>

#include "engine/core/Vector.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::physics {

// A rotation as cosine and sine.
struct Rot {
    float c = 1.0f;
    float s = 0.0f;

    static Rot degrees(float angle);
    Vec2 apply(Vec2 v) const { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
    Vec2 applyInverse(Vec2 v) const { return {c * v.x + s * v.y, -s * v.x + c * v.y}; }
    friend Rot operator*(Rot a, Rot b) { return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s}; }
    friend bool operator==(Rot, Rot) = default;
};

struct Pose {
    Vec2 p;
    Rot q;

    Vec2 apply(Vec2 v) const { return p + q.apply(v); }
};

enum class ShapeKind : uint8_t { Circle, Box };

// In a frame (a body's or the collider's own): centre, rotation, half extents (boxes) or radius (circles).
// A degenerate shape (a size or scale of 0) overlaps nothing.
struct Shape {
    ShapeKind kind = ShapeKind::Circle;
    Vec2 center;
    Rot rot;
    Vec2 half;
    float radius = 0.0f;
    bool degenerate = false;

    Shape placed(const Pose& frame) const;
    friend bool operator==(const Shape&, const Shape&) = default;
};

Bounds2D boundsOf(const Shape& shape);
bool overlaps(const Shape& a, const Shape& b);
bool contains(const Shape& shape, Vec2 point);

// The first hit of the ray origin + t * direction (direction of unit length), 0 <= t <= maxDistance.
// A ray starting inside the shape hits at distance 0 with the normal against the direction.
bool raycast(const Shape& shape, Vec2 origin, Vec2 direction, float maxDistance, float& distance,
             Vec2& normal);

// The first touch of a circle of `radius` swept from origin along origin + t * direction (unit length),
// 0 <= t <= maxDistance: t, the touching point on the shape and the shape's normal there. A circle that
// overlaps the shape at the start touches at distance 0, at the shape's point nearest the origin, with the
// normal against the direction.
struct CircleCastTouch {
    float distance = 0.0f;
    Vec2 point;
    Vec2 normal;
};
bool circleCast(const Shape& shape, Vec2 origin, float radius, Vec2 direction, float maxDistance,
                CircleCastTouch& touch);

}  // namespace engine::physics
