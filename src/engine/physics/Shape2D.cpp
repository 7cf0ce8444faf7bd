// Circle and oriented-box geometry: separating axes for boxes, closest points for circles, slabs for rays.
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::physics {
namespace {

// Answers overlap, containment, ray and swept-circle questions for circles and oriented boxes. The
// public functions turn away degenerate shapes, then choose a helper by shape kind. Box helpers
// rotate points and directions into the box's own frame, where it is axis-aligned around the
// origin, and rotate results back where needed. A circle cast is reduced to a ray cast against the
// shape grown by the circle's radius. Ray directions must have unit length, since the ray
// parameter is used directly as a distance.
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Half the width of an oriented box projected on a unit axis.
float projectedRadius(const Shape& box, Vec2 axis) {
    const Vec2 ax{box.rot.c, box.rot.s};
    const Vec2 ay{-box.rot.s, box.rot.c};
    // For half extents (2, 1) turned by 45 degrees, the x axis gives 2 * 0.707 + 1 * 0.707, about
    // 2.12.
    return box.half.x * std::abs(dot(ax, axis)) + box.half.y * std::abs(dot(ay, axis));
}

bool boxesOverlap(const Shape& a, const Shape& b) {
    const Vec2 t = b.center - a.center;
    // Two boxes are apart exactly when one of their four face directions separates them, so no
    // other axis needs testing.
    const Vec2 axes[4] = {{a.rot.c, a.rot.s}, {-a.rot.s, a.rot.c}, {b.rot.c, b.rot.s}, {-b.rot.s, b.rot.c}};
    for (Vec2 axis : axes)
        if (std::abs(dot(t, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis)) return false;
    return true;
}

bool circleBoxOverlap(const Shape& circle, const Shape& box) {
    const Vec2 local = box.rot.applyInverse(circle.center - box.center);
    // Clamping gives the box point nearest the circle's centre. For half extents (1, 1), a centre
    // at (4, 5) clamps to (1, 1), leaving (3, 4), so a radius of 5 just touches. A centre inside
    // clamps to itself and overlaps at any radius.
    const Vec2 nearest{std::clamp(local.x, -box.half.x, box.half.x),
                       std::clamp(local.y, -box.half.y, box.half.y)};
    const Vec2 d = local - nearest;
    return dot(d, d) <= circle.radius * circle.radius;
}

// Solves t * t + 2 * b * t + c = 0 for the nearer root. From (0, 0) along (1, 0) to a circle of
// radius 1 at (5, 0): c = 24, b = -5, disc = 1, so t = 4.
bool rayCircle(const Shape& circle, Vec2 origin, Vec2 direction, float maxDistance, float& distance,
               Vec2& normal) {
    const Vec2 m = origin - circle.center;
    const float c = dot(m, m) - circle.radius * circle.radius;
    if (c <= 0.0f) {
        distance = 0.0f;
        normal = direction * -1.0f;
        return true;
    }
    const float b = dot(m, direction);
    // The origin is outside here, so a ray heading away from the centre cannot hit.
    if (b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    const Vec2 hit = origin + direction * t;
    const Vec2 n = hit - circle.center;
    const float length = std::sqrt(dot(n, n));
    // The hit can coincide with the centre when the radius is 0; the fallback avoids dividing by
    // zero.
    normal = length > 0.0f ? n * (1.0f / length) : direction * -1.0f;
    return true;
}

bool rayBox(const Shape& box, Vec2 origin, Vec2 direction, float maxDistance, float& distance, Vec2& normal) {
    const Vec2 o = box.rot.applyInverse(origin - box.center);
    const Vec2 d = box.rot.applyInverse(direction);
    if (std::abs(o.x) <= box.half.x && std::abs(o.y) <= box.half.y) {
        distance = 0.0f;
        normal = direction * -1.0f;
        return true;
    }
    // The interval starts as the ray's allowed range and each axis narrows it. A box behind the
    // origin makes leave negative, which ends in a miss.
    float enter = 0.0f;
    float leave = maxDistance;
    Vec2 enterNormal;
    const float origins[2] = {o.x, o.y};
    const float dirs[2] = {d.x, d.y};
    const float halves[2] = {box.half.x, box.half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit. Dividing by a zero direction could also produce
        // NaN.
        if (std::abs(dirs[axis]) < 1e-12f) {
            if (std::abs(origins[axis]) > halves[axis]) return false;
            continue;
        }
        const float inv = 1.0f / dirs[axis];
        float t1 = (-halves[axis] - origins[axis]) * inv;
        float t2 = (halves[axis] - origins[axis]) * inv;
        float side = -1.0f;
        // A ray running in the negative direction meets the positive face first, so the crossings
        // swap and the normal flips.
        if (t1 > t2) {
            std::swap(t1, t2);
            side = 1.0f;
        }
        // The last face pair entered decides distance and normal. With half extents (1, 1), origin
        // (-3, 0) and direction (1, 0), x gives 2 to 4 and y no limit: distance 2, normal (-1, 0).
        if (t1 > enter) {
            enter = t1;
            enterNormal = axis == 0 ? Vec2{side, 0.0f} : Vec2{0.0f, side};
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    distance = enter;
    normal = box.rot.apply(enterNormal);
    return true;
}

// The point of the box (in its own frame) nearest a point of that frame.
Vec2 nearestInBox(const Shape& box, Vec2 local) {
    return {std::clamp(local.x, -box.half.x, box.half.x), std::clamp(local.y, -box.half.y, box.half.y)};
}

// A circle swept against a box: a ray against the box grown by the radius (two grown boxes and four corner
// circles, whose union it is), all in the box's frame.
bool circleCastBox(const Shape& box, Vec2 origin, float radius, Vec2 direction, float maxDistance,
                   float& distance) {
    const Vec2 o = box.rot.applyInverse(origin - box.center);
    const Vec2 d = box.rot.applyInverse(direction);
    Shape grown;
    grown.kind = ShapeKind::Box;
    bool hit = false;
    float best = maxDistance;
    const auto consider = [&](const Shape& part) {
        float t = 0.0f;
        Vec2 unused;
        const bool found = part.kind == ShapeKind::Box ? rayBox(part, o, d, best, t, unused)
                                                       : rayCircle(part, o, d, best, t, unused);
        // Each part is tested only up to the best distance so far. The !hit case accepts a first
        // touch at exactly maxDistance, where t < best is false.
        if (found && (!hit || t < best)) {
            best = t;
            hit = true;
        }
    };
    // Centre and rotation keep their defaults, because the ray is already in the box's frame. Half
    // extents (2, 1) with radius 0.5 give boxes of (2.5, 1) and (2, 1.5).
    grown.half = {box.half.x + radius, box.half.y};
    consider(grown);
    grown.half = {box.half.x, box.half.y + radius};
    consider(grown);
    Shape corner;
    corner.kind = ShapeKind::Circle;
    corner.radius = radius;
    for (const Vec2 sign : {Vec2{-1.0f, -1.0f}, Vec2{1.0f, -1.0f}, Vec2{-1.0f, 1.0f}, Vec2{1.0f, 1.0f}}) {
        corner.center = {sign.x * box.half.x, sign.y * box.half.y};
        consider(corner);
    }
    distance = best;
    return hit;
}

}  // namespace

Rot Rot::degrees(float angle) {
    // Gives the exact identity for 0; other angles are computed in double and narrowed at the end.
    if (angle == 0.0f) return {};
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Shape Shape::placed(const Pose& frame) const {
    // Only centre and rotation change; half extents and radius are carried over unscaled.
    Shape out = *this;
    out.center = frame.apply(center);
    out.rot = frame.q * rot;
    return out;
}

Bounds2D boundsOf(const Shape& shape) {
    if (shape.kind == ShapeKind::Circle) return {shape.center, {shape.radius, shape.radius}};
    const float ac = std::abs(shape.rot.c);
    const float as = std::abs(shape.rot.s);
    return {shape.center, {ac * shape.half.x + as * shape.half.y, as * shape.half.x + ac * shape.half.y}};
}

bool overlaps(const Shape& a, const Shape& b) {
    if (a.degenerate || b.degenerate) return false;
    if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle) {
        const Vec2 d = b.center - a.center;
        const float reach = a.radius + b.radius;
        // Comparing squares avoids a root, and <= counts touching circles as overlapping.
        return dot(d, d) <= reach * reach;
    }
    if (a.kind == ShapeKind::Circle) return circleBoxOverlap(a, b);
    if (b.kind == ShapeKind::Circle) return circleBoxOverlap(b, a);
    return boxesOverlap(a, b);
}

bool contains(const Shape& shape, Vec2 point) {
    if (shape.degenerate) return false;
    if (shape.kind == ShapeKind::Circle) {
        const Vec2 d = point - shape.center;
        return dot(d, d) <= shape.radius * shape.radius;
    }
    const Vec2 local = shape.rot.applyInverse(point - shape.center);
    return std::abs(local.x) <= shape.half.x && std::abs(local.y) <= shape.half.y;
}

bool raycast(const Shape& shape, Vec2 origin, Vec2 direction, float maxDistance, float& distance,
             Vec2& normal) {
    if (shape.degenerate) return false;
    return shape.kind == ShapeKind::Circle
               ? rayCircle(shape, origin, direction, maxDistance, distance, normal)
               : rayBox(shape, origin, direction, maxDistance, distance, normal);
}

bool circleCast(const Shape& shape, Vec2 origin, float radius, Vec2 direction, float maxDistance,
                CircleCastTouch& touch) {
    if (shape.degenerate) return false;
    Shape cast;
    cast.kind = ShapeKind::Circle;
    cast.center = origin;
    cast.radius = radius;
    const bool circle = shape.kind == ShapeKind::Circle;
    // Nearest point on or in the shape. At a circle's exact centre there is no direction to
    // follow, so the centre itself is returned.
    const auto nearestPoint = [&](Vec2 at) {
        if (circle) {
            const Vec2 away = at - shape.center;
            const float length = std::sqrt(dot(away, away));
            return length > 0.0f ? shape.center + away * (shape.radius / length) : shape.center;
        }
        return shape.center + shape.rot.apply(nearestInBox(shape, shape.rot.applyInverse(at - shape.center)));
    };
    // Handled before the sweep, so a starting overlap reports distance 0 whatever the limit. An
    // origin inside the shape is its own touching point.
    if (overlaps(cast, shape)) {
        touch.distance = 0.0f;
        touch.point = contains(shape, origin) ? origin : nearestPoint(origin);
        touch.normal = direction * -1.0f;
        return true;
    }
    float distance = 0.0f;
    if (circle) {
        Shape grown = shape;
        // Radius 0.5 cast from (0, 0) along (1, 0) at a circle of radius 1 at (5, 0) meets radius
        // 1.5 at distance 3.5; the touching point is (4, 0) and the normal (-1, 0).
        grown.radius = shape.radius + radius;
        Vec2 unused;
        if (!rayCircle(grown, origin, direction, maxDistance, distance, unused)) return false;
    } else if (!circleCastBox(shape, origin, radius, direction, maxDistance, distance)) {
        return false;
    }
    const Vec2 centroid = origin + direction * distance;
    touch.distance = distance;
    touch.point = nearestPoint(centroid);
    const Vec2 out = centroid - touch.point;
    const float length = std::sqrt(dot(out, out));
    // A cast radius of 0 can put the centroid on the touching point, leaving no outward direction
    // to normalise.
    touch.normal = length > 0.0f ? out * (1.0f / length) : direction * -1.0f;
    return true;
}

}  // namespace engine::physics
