// The easing equations behind engine::Ease.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four parabolas of equal curvature, each shifted so that its low point lies at x = 0 after the
// subtraction, then raised so that neighbours meet at 1. At x = 1 / 2.75 the first gives 7.5625 /
// 7.5625 = 1, and the second gives 0.25 + 0.75 = 1, so changing one constant alone tears the
// curve.
double outBounce(double x) {
    constexpr double kScale = 7.5625;
    constexpr double kSpan = 2.75;
    if (x < 1.0 / kSpan) return kScale * x * x;
    if (x < 2.0 / kSpan) {
        x -= 1.5 / kSpan;
        return kScale * x * x + 0.75;
    }
    if (x < 2.5 / kSpan) {
        x -= 2.25 / kSpan;
        return kScale * x * x + 0.9375;
    }
    x -= 2.625 / kSpan;
    return kScale * x * x + 0.984375;
}

// Negative while x is below s / (s + 1), about 0.63 for the default overshoot, and 1 at x = 1
// whatever s is.
double inBack(double x, double s) {
    return x * x * ((s + 1.0) * x - s);
}

// The mirror image of inBack, equal to 1 - inBack(1 - x), so it rises above 1 before it settles
// there.
double outBack(double x, double s) {
    const double y = x - 1.0;
    return y * y * ((s + 1.0) * y + s) + 1.0;
}

double inOutBack(double x, double s) {
    // The in-out form swings by the same distance as the one-sided forms over half the time.
    const double s2 = s * 1.525;
    x *= 2.0;
    if (x < 1.0) return 0.5 * inBack(x, s2);
    // The doubled x runs from 1 to 2 here, so 1 comes off first; outBack(0) is 0, which makes this
    // half start at 0.5.
    return 0.5 * (outBack(x - 1.0, s2) + 1.0);
}

double evaluate(Ease ease, double x, double s) {
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::InQuad:
            return x * x;
        case Ease::OutQuad:
            return x * (2.0 - x);
        case Ease::InOutQuad:
            return x < 0.5 ? 2.0 * x * x : -1.0 + (4.0 - 2.0 * x) * x;
        case Ease::InCubic:
            return x * x * x;
        case Ease::OutCubic: {
            const double y = x - 1.0;
            return y * y * y + 1.0;
        }
        case Ease::InOutCubic: {
            if (x < 0.5) return 4.0 * x * x * x;
            const double y = x - 1.0;
            return 4.0 * y * y * y + 1.0;
        }
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi * x) - 1.0) / 2.0;
        case Ease::InBack:
            return inBack(x, s);
        case Ease::OutBack:
            return outBack(x, s);
        case Ease::InOutBack:
            return inOutBack(x, s);
        case Ease::InBounce:
            return 1.0 - outBounce(1.0 - x);
        case Ease::OutBounce:
            return outBounce(x);
        case Ease::InOutBounce:
            return x < 0.5 ? 0.5 * (1.0 - outBounce(1.0 - 2.0 * x)) : 0.5 * outBounce(2.0 * x - 1.0) + 0.5;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return x;
}

}  // namespace

float evaluateEase(Ease ease, float t, float overshoot) {
    // The negated test is also true for NaN, which `t <= 0.0f` would let through.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(evaluate(ease, static_cast<double>(t), static_cast<double>(overshoot)));
}

}  // namespace engine
