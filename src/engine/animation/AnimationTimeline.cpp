// Float settings taken at the decimal value they were written as.
#include "engine/animation/AnimationTimeline.h"

#include <charconv>

namespace engine::detail {

double floatToSeconds(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value);  // the shortest digits that read back
    double result = static_cast<double>(value);
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace engine::detail
