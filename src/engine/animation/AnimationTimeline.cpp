// Float settings taken at the decimal value they were written as.
#include "engine/animation/AnimationTimeline.h"

#include <charconv>
#include <cmath>

namespace engine::detail {

double floatToSeconds(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // Whole numbers below 2^24 are their own shortest digits (their neighbours are a whole step away).
    if (std::fabs(value) < 16777216.0f && std::trunc(value) == value) return static_cast<double>(value);
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value);  // the shortest digits that read back
    double result = static_cast<double>(value);
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace engine::detail
