// Smooth-damp (critically damped, no speed cap, given step) and move-towards, for floats and vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Smoothing.h"

namespace engine {
namespace {

// Runs smoothDamp and moveTowards on plain values, with no engine behind them. smoothDamp is
// called in a loop that feeds its result back in as the next start, while the velocity variable
// carries the motion between calls, so the two must be kept as a pair. moveTowards is given no
// such state, so a single call is enough to check a rule.
TEST(SmoothingTest, SmoothDampSettlesWithoutOvershootAtTwoTimeSteps) {
    for (float dt : {0.02f, 1.0f / 60.0f, 0.1f}) {
        SCOPED_TRACE(dt);
        const Vec3 target{10, -4, 0};
        Vec3 position{0, 0, -10};
        Vec3 velocity;
        float previousDistance = 1e9f;
        // Three seconds of motion whatever the step, about 150 steps at 0.02 and 30 at 0.1, so one
        // settling limit fits them all.
        const int steps = static_cast<int>(3.0f / dt);
        for (int i = 0; i < steps; ++i) {
            position = smoothDamp(position, target, velocity, 0.3f, dt);
            EXPECT_LE(position.x, target.x);
            EXPECT_GE(position.y, target.y);
            EXPECT_LE(position.z, 0.0f) << "each axis approaches from its own side";
            const Vec3 d = target - position;
            const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            EXPECT_LE(distance, previousDistance);
            previousDistance = distance;
        }
        EXPECT_LT(previousDistance, 1e-3f) << "settled after ten smooth times";
    }
}

TEST(SmoothingTest, SmoothDampCatchesUpAndLandsExactlyWhenItWouldPass) {
    // A large step lands on the target with no velocity left.
    float velocity = 0.0f;
    float x = 0.0f;
    for (int i = 0; i < 200; ++i)
        x = smoothDamp(x, 1.0f, velocity, 0.05f, 0.5f);
    EXPECT_LE(x, 1.0f);
    EXPECT_NEAR(x, 1.0f, 1e-6f);
    // A moving start decays; the step reflects how far it is, not a speed cap.
    Vec2 v2{};
    const Vec2 near = smoothDamp(Vec2{0, 0}, Vec2{1, 0}, v2, 0.3f, 0.02f);
    Vec2 v2far{};
    const Vec2 far = smoothDamp(Vec2{0, 0}, Vec2{100, 0}, v2far, 0.3f, 0.02f);
    // The gap is a hundred times wider for the same times, and so is the step. A speed cap would
    // shorten the far one and break the ratio.
    EXPECT_NEAR(far.x, near.x * 100.0f, 1e-3f);
    EXPECT_GT(v2.x, 0.0f);
}

TEST(SmoothingTest, MoveTowardsStepsByAtMostTheDelta) {
    EXPECT_FLOAT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(moveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The way to the target is 5 long (3-4-5 triangle), so a delta of 1 covers a fifth of it: 0.6
    // and 0.8.
    const Vec3 p = moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 1.0f);
    EXPECT_NEAR(p.x, 0.6f, 1e-6f);
    EXPECT_NEAR(p.y, 0.8f, 1e-6f);
    EXPECT_EQ(moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 5.0f), (Vec3{3, 4, 0}));
    // Start and target coincide, so there is no direction to divide out; the point itself must
    // come back.
    EXPECT_EQ(moveTowards(Vec2{1, 1}, Vec2{1, 1}, 0.5f), (Vec2{1, 1}));
    const Vec2 back = moveTowards(Vec2{0, 0}, Vec2{1, 0}, -0.5f);
    EXPECT_FLOAT_EQ(back.x, -0.5f) << "a negative delta moves away";
}

}  // namespace
}  // namespace engine
