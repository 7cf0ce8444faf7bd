// Axis-aligned rectangles in screen pixels: origin top-left, y down.
#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool empty() const { return !(w > 0.0f && h > 0.0f); }
    // Half-open: the left and top edges are inside, the right and bottom ones are not.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }

    // The overlap of two rectangles; empty (zero size) when they do not overlap.
    static constexpr RectF intersect(RectF a, RectF b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.right(), b.right());
        const float bottom = std::min(a.bottom(), b.bottom());
        if (!(right > left && bottom > top)) return {left, top, 0.0f, 0.0f};
        return {left, top, right - left, bottom - top};
    }

    friend constexpr bool operator==(RectF a, RectF b) = default;
};

}  // namespace engine
