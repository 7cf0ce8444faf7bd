// The two vector tests the nodes decide by, with their exact single-precision thresholds, and the float
// rounding of the trigonometry they use.
#pragma once

#include <cmath>

#include "engine/core/Vector.h"

namespace ActionSystem::vectors {

// 1e-10 as a float: two vectors whose difference has a smaller squared length count as equal.
inline constexpr float kEqualSquaredLength = 9.9999994e-11f;
// A vector no longer than this has no direction.
inline constexpr float kUnitLengthMinimum = 1e-5f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

inline float squaredLength(engine::Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

inline bool differ(engine::Vec3 a, engine::Vec3 b) {
    return squaredLength(a - b) >= kEqualSquaredLength;
}

// The vector divided by its length, or the zero vector when that length is 1e-5 or less.
inline engine::Vec3 unit(engine::Vec3 v) {
    const float length = std::sqrt(squaredLength(v));
    if (!(length > kUnitLengthMinimum)) return {};
    return {v.x / length, v.y / length, v.z / length};
}

// Trigonometry of a float argument, evaluated in double and rounded once to float.
inline float cosf1(float radians) {
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}
inline float sinf1(float radians) {
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}
inline float atanf1(float value) {
    return static_cast<float>(std::atan(static_cast<double>(value)));
}

}  // namespace ActionSystem::vectors
