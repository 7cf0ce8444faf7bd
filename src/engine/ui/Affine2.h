// 2D affine maps for walking interface trees: a node's map from its local space to the screen is its
// parent's map times its own local map, so each node costs the same however deep it sits.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine::ui {

// (x, y) -> (a x + b y + tx, c x + d y + ty).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // The local map of a transform: scale, then rotation about z, then the turns about x and y seen flat
    // (Transform's own map on the plane), then the local position.
    static Affine2 local(const Transform& t) {
        const Vec3 s = t.localScale();
        const Vec3 p = t.localPosition();
        const float degrees = t.localRotationZ();
        const bool flat = t.localRotationX() == 0.0f && t.localRotationY() == 0.0f;
        if (degrees == 0.0f && flat) return {s.x, 0.0f, 0.0f, s.y, p.x, p.y};
        const double cz = std::cos(radians(degrees));
        const double sz = std::sin(radians(degrees));
        if (flat)
            return {static_cast<float>(cz) * s.x,
                    static_cast<float>(-sz) * s.y,
                    static_cast<float>(sz) * s.x,
                    static_cast<float>(cz) * s.y,
                    p.x,
                    p.y};
        const double cx = snapped(std::cos(radians(t.localRotationX())));
        const double sx = snapped(std::sin(radians(t.localRotationX())));
        const double cy = snapped(std::cos(radians(t.localRotationY())));
        const double sy = snapped(std::sin(radians(t.localRotationY())));
        return {static_cast<float>((cy * cz + sy * sx * sz) * s.x),
                static_cast<float>((-cy * sz + sy * sx * cz) * s.y),
                static_cast<float>(cx * sz * s.x),
                static_cast<float>(cx * cz * s.y),
                p.x,
                p.y};
    }
    static double radians(float degrees) { return static_cast<double>(degrees) * std::numbers::pi / 180.0; }
    // Exact at the quarter turns out of the plane, as Transform's map is.
    static double snapped(double value) { return std::abs(value) < 1e-9 ? 0.0 : value; }
    // Local space to world space, through every parent.
    static Affine2 world(const Transform& t) {
        Affine2 m = local(t);
        for (const Transform* p = t.parent(); p != nullptr; p = p->parent())
            m = local(*p) * m;
        return m;
    }

    // This map applied after `in`.
    Affine2 operator*(const Affine2& in) const {
        return {a * in.a + b * in.c, a * in.b + b * in.d,        c * in.a + d * in.c,
                c * in.b + d * in.d, a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // The point mapped back; false when the map is degenerate (a zero scale).
    bool unapply(Vec2 p, Vec2& out) const {
        const float det = a * d - b * c;
        if (!(std::abs(det) > 1e-12f)) return false;
        const float x = p.x - tx;
        const float y = p.y - ty;
        out = {(d * x - b * y) / det, (a * y - c * x) / det};
        return std::isfinite(out.x) && std::isfinite(out.y);
    }
};

}  // namespace engine::ui
