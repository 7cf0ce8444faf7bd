// Covers the motion helpers: the Bezier path and its clamped ends, turning vectors, the five ways of pointing
// along a direction, and the pop-in and pop-out scale animations in a running engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Handle.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/MyUtilsMotion.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr double kFrame = 1.0 / 100.0;

TEST(MyUtilsMotionTest, BezierRunsFromTheFirstToTheLastPointAndClampsT) {
    const Vec3 p1{0, 0, 0}, p2{2, 4, 0}, p3{4, 0, 1};
    struct Case {
        float t;
        Vec3 expected;
    } cases[] = {{-1.0f, p1}, {0.0f, p1}, {0.5f, {2, 2, 0.25f}}, {1.0f, p3}, {2.0f, p3}};
    for (const Case& c : cases) {
        const Vec3 got = MyUtils::Bezier(c.t, p1, p2, p3);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f) << c.t;
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f) << c.t;
        EXPECT_NEAR(got.z, c.expected.z, 1e-6f) << c.t;
    }
}

TEST(MyUtilsMotionTest, RotateVector2TurnsCounterClockwise) {
    const Vec2 up = MyUtils::RotateVector2({1, 0}, 90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    const Vec2 back = MyUtils::RotateVector2({0, 2}, -90.0f);
    EXPECT_NEAR(back.x, 2.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);
}

TEST(MyUtilsMotionTest, PointingAlongADirection) {
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{0, 1, 0}, 1.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{0, 1, 0}, 0.5f), 45.0f, 1e-4f);
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{-1, -1, 0}, 1.0f), -135.0f, 1e-4f);
    EXPECT_NEAR(MyUtils::LookToTarget2D(std::atan(1.0f), 2.0f), 90.0f, 1e-4f);  // radians in
    // Unsigned angle between two directions; a zero-length one gives 0.
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{1, 0, 5}, Vec3{0, -3, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{-1, 0, 0}, Vec3{1, 0, 0}), 180.0f, 1e-3f);
    EXPECT_EQ(MyUtils::LookToTarget2D(Vec3{0, 0, 0}, Vec3{1, 0, 0}), 0.0f);
    // Limited turn: clockwise toward a target above, counter-clockwise toward one below.
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, 5, 0}, Vec3{0, 0, 0}, 30.0f),
                -30.0f, 1e-4f);
    EXPECT_NEAR(MyUtils::LookToTarget2D(Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, -5, 0}, Vec3{0, 0, 0}, 120.0f),
                90.0f, 1e-4f);
}

TEST(MyUtilsMotionTest, TurningTowardADirectionStepsWithTheFrameTimeTheShorterWay) {
    engine::Engine engine;
    float seen = 0.0f;
    int hook = engine.addHook(engine::FrameHook::Tweens, [&] {
        // The factor of one frame: 0.01 s x 50 x pi/180.
        seen = MyUtils::LookToTarget2D(Vec3{0, 1, 0}, 50.0f, 0.0f);
    });
    engine.step(kFrame);
    EXPECT_NEAR(seen, 90.0f * 0.01f * 50.0f * 3.14159265f / 180.0f, 1e-3f);
    engine.removeHook(hook);
    hook = engine.addHook(engine::FrameHook::Tweens, [&] {
        seen = MyUtils::LookToTarget2D(Vec3{1, -0.0001f, 0}, 1e6f, 350.0f);
    });
    engine.step(kFrame);
    EXPECT_NEAR(seen, 360.0f, 0.01f);  // from 350 up through 360, not back down through 180
    engine.removeHook(hook);
}

TEST(MyUtilsMotionTest, ScaleAnimationsPopInAndOut) {
    engine::Engine engine;
    engine::GameObject* badge = engine::GameObject::create("Badge");
    badge->setActive(false);
    MyUtils::AnimShowByScale(*badge, 0.1f, 2.0f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(badge->transform().localScale().x, 0.0f);
    engine.runFrames(10, kFrame);  // still waiting out the delay
    EXPECT_NEAR(badge->transform().localScale().x, 0.0f, 1e-6f);
    engine.runFrames(20, kFrame);
    EXPECT_NEAR(badge->transform().localScale().x, 2.4f, 1e-3f);  // the overshoot
    engine.runFrames(15, kFrame);
    EXPECT_NEAR(badge->transform().localScale().x, 2.0f, 1e-4f);

    MyUtils::AnimHideByScale(*badge, 0.0f);
    engine.runFrames(10, kFrame);
    EXPECT_NEAR(badge->transform().localScale().x, 2.4f, 1e-3f);
    engine.runFrames(25, kFrame);
    EXPECT_NEAR(badge->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(badge->activeSelf());

    // Bound to the object: killing its tweens stops the sequence.
    MyUtils::AnimShowByScale(*badge, 0.0f, 1.0f);
    EXPECT_EQ(engine::DOKill(*badge), 1);
}

}  // namespace
