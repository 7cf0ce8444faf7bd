// Axis-aligned rectangles and the small enums of interface layout.
#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace engine::ui {

// x and y are the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect fromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Empty (zero size) when they do not overlap.
    Rect intersect(const Rect& o) const {
        const Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        const Vec2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        if (hi.x <= lo.x || hi.y <= lo.y) return {lo.x, lo.y, 0.0f, 0.0f};
        return fromMinMax(lo, hi);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// Where content sits inside a larger box.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float horizontalFraction(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom: measured downwards, as layouts place rows.
inline float verticalFractionFromTop(Alignment a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

inline float component(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void setComponent(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace engine::ui
