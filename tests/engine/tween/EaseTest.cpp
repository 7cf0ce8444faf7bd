// Easing curves: exact values at 0, 0.5 and 1, clamping outside 0..1, and the overshoot of the back eases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Calls evaluateEase with a curve, a progress value and, for some back curves, an overshoot, and
// compares the result with fixed numbers or with another curve. A table row pairs a curve with its
// value at the midpoint; the ends 0 and 1 are the same for all rows and must be hit exactly, while
// the midpoint has a small tolerance.
struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(EaseTest, ValuesAtZeroHalfAndOne) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},     {Ease::InOutSine, 0.5f},   {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},   {Ease::InBounce, 0.234375f},
        {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-6f);
        EXPECT_EQ(evaluateEase(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, QuarterPointsFollowTheEquations) {
    // An out curve is the in curve mirrored: 1 - 0.75 * 0.75 = 0.4375. The in-out cubic at 0.75
    // gives 1 - 4 * 0.25^3 = 0.9375.
    EXPECT_NEAR(evaluateEase(Ease::OutQuad, 0.25f), 0.4375f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::InOutCubic, 0.75f), 0.9375f, 1e-6f);
    EXPECT_NEAR(evaluateEase(Ease::InOutSine, 0.25f), (1.0f - std::cos(3.14159265f / 4.0f)) / 2.0f, 1e-6f);
    // The bounce lands on the ground (1) at 1/2.75 and bounces back up.
    EXPECT_NEAR(evaluateEase(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-6f);
    EXPECT_LT(evaluateEase(Ease::OutBounce, 0.5f), 1.0f);
}

TEST(EaseTest, OutsideTheRangeClampsAndNaNCountsAsZero) {
    EXPECT_EQ(evaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(evaluateEase(Ease::OutBack, 2.0f), 1.0f);
    // NaN fails every ordered comparison, so a clamp built only on less-than tests could let it
    // through.
    EXPECT_EQ(evaluateEase(Ease::Linear, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(EaseTest, BackEasesOvershootByTheGivenAmount) {
    // The peak of out-back with the default overshoot is about 10 % past the end.
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, evaluateEase(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 0.001f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.5f, 3.0f), evaluateEase(Ease::OutBack, 0.5f));
    // Without overshoot the back curve loses its extra term and is the plain cubic, 0.875 at the
    // midpoint.
    EXPECT_NEAR(evaluateEase(Ease::OutBack, 0.5f, 0.0f), evaluateEase(Ease::OutCubic, 0.5f), 1e-6f);
}

}  // namespace
}  // namespace engine
