// Covers the node's motion at a step of 1/60 s: velocity and acceleration with their zero threshold, the
// heading that follows an accelerating velocity, turning with its single wrap and its write, the motion
// callbacks, the delayed setters, opacity and the node's headings and directions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/Node.h"
#include "game/debug/scheduler/SchedulerFixture.h"

namespace {

using ActionSystem::Actions;
using ActionSystem::Node;
using engine::Vec3;
using schedulertest::kStep;

// Adds nothing to the shared fixture; it only groups these tests under their own name.
class NodeMotionTest : public schedulertest::SchedulerTest {};

TEST_F(NodeMotionTest, VelocityMovesTheLocalPositionEachStepAndLeavesTheHeading) {
    Node& node = makeNode();
    node.angle = 30.0f;
    // A delay of exactly 0 applies the velocity inside the call, without waiting for a visit.
    node.setVelocity(Vec3{1.0f, 0.0f, 0.0f}, 0.0f);
    float x = 0.0f;
    for (int i = 0; i < 60; ++i) {
        visit();
        // The expected value is summed step by step, as the node does it. Multiplying the step by
        // the count could round differently and break the exact comparison.
        x += kStep;
        ASSERT_EQ(node.transform().localPosition().x, x) << "step " << i + 1;
    }
    EXPECT_EQ(node.transform().localPosition().y, 0.0f);
    EXPECT_EQ(node.angle, 30.0f);
    EXPECT_EQ(node.transform().localRotationZ(), 30.0f);
}

TEST_F(NodeMotionTest, AccelerationBelowTheThresholdCountsAsZero) {
    struct Case {
        Vec3 acceleration;
        bool notZero;
    } cases[] = {
        {{0.000001f, 0.0f, 0.0f}, false},  // squared length 1e-12
        {{0.0f, 0.0f, 0.0f}, false},
        {{0.00001f, 0.0f, 0.0f}, true},  // squared length at the threshold counts as different
        {{0.0f, 1.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        Node& node = makeNode();
        node.setVelocity(Vec3{1.0f, 0.0f, 0.0f}, 0.0f);
        node.setAcceleration(c.acceleration, 0.0f);
        EXPECT_EQ(node.accelerationNotZero, c.notZero) << c.acceleration.x << " " << c.acceleration.y;
        visit();
        // An ignored acceleration must leave the velocity bit for bit the same. At 0.00001 one
        // step adds 1.7e-7, just more than the gap of 1.2e-7 between floats at 1, so the smallest
        // counted case is still visible.
        EXPECT_EQ(node.velocity == (Vec3{1.0f, 0.0f, 0.0f}), !c.notZero) << c.acceleration.x;
        node.gameObject().setActive(false);
    }
}

TEST_F(NodeMotionTest, HeadingFollowsTheVelocityOnlyWhileAcceleratingWithANonZeroX) {
    Node& still = makeNode();
    still.angle = 12.0f;
    // Switches on the heading that follows the velocity, with 5 degrees added to it.
    still.setCheckRotate(5.0f);
    still.setAcceleration(Vec3{0.0f, 1.0f, 0.0f}, 0.0f);
    visit();
    visit();
    EXPECT_EQ(still.velocity.y, kStep + kStep);
    EXPECT_EQ(still.velocity.x, 0.0f);
    EXPECT_EQ(still.angle, 12.0f) << "x stays exactly 0: the heading is left alone";

    Node& moving = makeNode();
    moving.setVelocity(Vec3{1.0f, 0.0f, 0.0f}, 0.0f);
    moving.setCheckRotate(5.0f);
    moving.setAcceleration(Vec3{0.0f, 1.0f, 0.0f}, 0.0f);
    visit();
    // The velocity is accelerated before the heading is read from it. It points atan(1/60) = 0.955
    // degrees above +x, and +x itself is heading -90, which gives -89.045 before the 5 degrees are
    // added.
    EXPECT_EQ(moving.angle, Actions::getRotation(Vec3{1.0f, kStep, 0.0f}) + 5.0f);
    EXPECT_NEAR(moving.angle, -89.045f + 5.0f, 0.001f);
}

TEST_F(NodeMotionTest, ScalarAccelerationPointsAlongTheVelocityOrTheHeadingAtTheTimeOfTheCall) {
    Node& node = makeNode();
    node.setAcceleration(2.0f, 0.0f, 0.0f);
    // The scalar form needs a direction to scale, so on a node at rest it yields zero instead of
    // dividing by a zero length.
    EXPECT_EQ(node.acceleration, Vec3{}) << "a zero velocity has no direction";
    EXPECT_FALSE(node.accelerationNotZero);

    node.setVelocity(Vec3{3.0f, 4.0f, 0.0f}, 0.0f);
    // The velocity has length 5 and direction (0.6, 0.8), which times 10 gives (6, 8).
    node.setAcceleration(10.0f, 0.0f, 0.0f);
    EXPECT_NEAR(node.acceleration.x, 6.0f, 1e-5f);
    EXPECT_NEAR(node.acceleration.y, 8.0f, 1e-5f);

    node.angle = 0.0f;
    // A nonzero third argument takes the direction from the heading plus that angle, here 0 + 90
    // degrees from +x. The velocity is still (3, 4) and plays no part.
    node.setAcceleration(2.0f, 0.0f, 90.0f);
    EXPECT_NEAR(node.acceleration.x, 0.0f, 1e-6f);
    EXPECT_NEAR(node.acceleration.y, 2.0f, 1e-6f);

    // Delayed: the direction is taken now.
    node.setVelocity(Vec3{1.0f, 0.0f, 0.0f}, 0.0f);
    node.setAcceleration(2.0f, 0.5f, 0.0f);
    // Turning the velocity down and clearing the acceleration before the delay ends leaves only
    // the captured +x direction to produce the result at visit 30.
    node.setVelocity(Vec3{0.0f, -1.0f, 0.0f}, 0.0f);
    node.setAcceleration(0.0f, 0.0f, 0.0f);
    visitUntil(30);
    EXPECT_EQ(node.acceleration, (Vec3{2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(node.accelerationNotZero);
}

TEST_F(NodeMotionTest, TurnStepWrapsOnceAndWritesTheHeading) {
    // The turning speed is added whole each step, as in 179 + 3 = 182, which wraps to -178. Only
    // the angular acceleration is scaled by the step: 60 / 60 = 1 raises the speed from 1 to 2
    // first, and the heading then moves by 2.
    struct Case {
        float angle;
        float palstance;
        float angularAcceleration;
        float after;
    } cases[] = {
        {179.0f, 3.0f, 0.0f, -178.0f}, {400.0f, 0.0f, 0.0f, 40.0f},  // one wrap only
        {-200.0f, 0.0f, 0.0f, 160.0f}, {-500.0f, 0.0f, 0.0f, -140.0f}, {10.0f, -5.0f, 0.0f, 5.0f},
        {0.0f, 1.0f, 60.0f, 2.0f},  // palstance grows by 60 x 1/60 before it is added
    };
    for (const Case& c : cases) {
        Node& node = makeNode();
        node.angle = c.angle;
        node.palstance = c.palstance;
        node.angularAcceleration = c.angularAcceleration;
        visit();
        EXPECT_NEAR(node.angle, c.after, 1e-4f) << c.angle << " " << c.palstance;
        EXPECT_EQ(node.transform().localRotationZ(), node.angle);
        node.gameObject().setActive(false);
    }
}

TEST_F(NodeMotionTest, RotationCallbackTurnsTheHeadingByItsValueEachStep) {
    Node& node = makeNode();
    node.angle = 170.0f;
    // The callback returns degrees per step, not per second. It already gets a time above 0 on the
    // first visit, because the clock advances before the motion callbacks are asked.
    node.rotateBy = [](float time) { return time > 0.0f ? 6.0f : 0.0f; };
    node.rotateByDelegate = true;
    // If it were used, the first step would reach 270 or more before wrapping instead of 176.
    node.palstance = 100.0f;  // not used while the callback turns
    visit();
    EXPECT_EQ(node.angle, 176.0f);
    visit();
    EXPECT_EQ(node.angle, -178.0f) << "wrapped";
    EXPECT_EQ(node.transform().localRotationZ(), -178.0f);
}

TEST_F(NodeMotionTest, MoveAndScaleCallbacksReadTheNodeClock) {
    Node& node = makeNode();
    node.setVelocity([](float time) { return Vec3{time * 60.0f, 0.0f, 0.0f}; }, 0.0f);
    node.scaleWith = [](float time) { return Vec3{1.0f + time, 2.0f, 1.0f}; };
    node.scaleByDelegate = true;
    visit();
    EXPECT_EQ(node.velocity, (Vec3{kStep * 60.0f, 0.0f, 0.0f}));
    // The velocity the callback sets is used in the same step, so the position moves on the first
    // visit.
    EXPECT_EQ(node.transform().localPosition().x, kStep * 60.0f * kStep);
    EXPECT_EQ(node.transform().localScale(), (Vec3{1.0f + kStep, 2.0f, 1.0f}));

    // The callback is still called, but with the same frozen time of one step, so its value
    // repeats.
    node.tick = false;
    visit();
    EXPECT_EQ(node.velocity.x, kStep * 60.0f) << "a stopped clock keeps the callback's value";

    node.releaseMoveDelegate(0.0f, 0.5f);
    // If the move callback were still on, the next visit would overwrite this zero.
    node.velocity = {};
    visit();
    EXPECT_EQ(node.velocity, Vec3{});

    node.moveByNode = false;
    node.setVelocity(Vec3{5.0f, 0.0f, 0.0f}, 0.0f);
    // The velocity of 5 stays set; only the step that applies it to the position is off.
    const Vec3 before = node.transform().localPosition();
    visit();
    EXPECT_EQ(node.transform().localPosition(), before) << "no move step";
}

TEST_F(NodeMotionTest, DelayedSettersActFromTheNodesList) {
    Node& node = makeNode();
    node.setVelocity(Vec3{1.0f, 0.0f, 0.0f}, 0.5f);
    node.addVelocity(Vec3{0.0f, 1.0f, 0.0f}, 1.0f);
    // A negative delay is not the same as 0: it goes through the node's list and waits for the
    // next visit.
    node.setAcceleration(Vec3{0.0f, 0.0f, 1.0f}, -1.0f);
    visit();
    EXPECT_TRUE(node.accelerationNotZero) << "a negative delay acts at the first visit";
    // Events run before the motion step within a visit, so an acceleration set by an event counts
    // in that same step.
    EXPECT_EQ(node.velocity, (Vec3{0.0f, 0.0f, kStep})) << "and accelerates in that same step";
    // Clears the acceleration at once, so the velocities checked later come from the setters
    // alone.
    node.setAcceleration(Vec3{}, 0.0f);
    visitUntil(29);
    EXPECT_EQ(node.velocity.x, 0.0f);
    visit();
    // The delayed set replaces the whole vector, including the z speed gained on the first visit.
    // The add at 1 s then changes only y.
    EXPECT_EQ(node.velocity, (Vec3{1.0f, 0.0f, 0.0f}));
    visitUntil(61);
    EXPECT_EQ(node.velocity, (Vec3{1.0f, 1.0f, 0.0f}));
    // 0.1 s is 6 visits, so the callback switches on between frames 61 and 67, and the release
    // below takes frames 67 to 73.
    node.setVelocity([](float) { return Vec3{0.0f, 0.0f, 9.0f}; }, 0.1f);
    EXPECT_FALSE(node.moveByDelegate);
    visitUntil(67);
    EXPECT_TRUE(node.moveByDelegate);
    node.releaseMoveDelegate(0.1f, 1.0f);
    visitUntil(73);
    EXPECT_FALSE(node.moveByDelegate);
}

TEST_F(NodeMotionTest, OpacityChangesTheFlyingSpritesAlphaOnly) {
    Node& bare = makeNode();
    bare.setOpacity(0.5f);  // no flying sprite: nothing

    Node& node = makeNode();
    engine::GameObject* sprite = engine::GameObject::create("Fly", &node.transform());
    auto* renderer = sprite->addComponent<engine::SpriteRenderer>();
    renderer->setColor({0.2f, 0.4f, 0.6f, 1.0f});
    node.m_SprFly = renderer;
    node.setOpacity(0.5f);
    EXPECT_EQ(renderer->color().r, 0.2f);
    EXPECT_EQ(renderer->color().g, 0.4f);
    EXPECT_EQ(renderer->color().b, 0.6f);
    EXPECT_EQ(renderer->color().a, 0.5f);

    // The sprite goes away immediately, not at the end of the frame, so the next call meets a link
    // whose target no longer exists.
    engine::destroyImmediate(sprite);
    node.setOpacity(0.1f);  // gone: nothing
}

TEST_F(NodeMotionTest, HeadingsAndDirectionsOfTheNode) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform().setLocalRotationZ(20.0f);
    Node& node = makeNode();
    node.transform().setParent(&parent->transform(), false);
    // The world rotation is 20 + 10 = 30. It is kept apart from the heading of 90 so that each
    // getter shows which of the two it reads.
    node.transform().setLocalRotationZ(10.0f);
    node.angle = 90.0f;
    EXPECT_EQ(node.getAngle(), 90.0f);
    // 30 - 90 + 5 = -55: the quarter turn is taken off before the extra angle is added.
    EXPECT_NEAR(node.getRotation(5.0f), 30.0f - 90.0f + 5.0f, 1e-4f) << "of the world rotation";
    // Offsets 0 and 90 give +x and +y although the transform stands at 30 degrees, so its rotation
    // does not enter the direction.
    const Vec3 ahead = node.getDirection(0.0f);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-6f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-6f);
    const Vec3 up = node.getDirection(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
}

TEST_F(NodeMotionTest, PlayerDirectionIsMeasuredFromPlusX) {
    // The node stands at (1, 1), so a hero at (0, 2) is at offset (-1, 1), or 135 degrees. With no
    // x offset the sign of the y offset picks 90 or -90, and a zero offset falls on the 90 side.
    struct Case {
        Vec3 hero;
        float degrees;
    } cases[] = {
        {{5.0f, 1.0f, 0.0f}, 0.0f},     // straight to the right
        {{1.0f, 4.0f, 0.0f}, 90.0f},    // straight above
        {{-3.0f, 1.0f, 0.0f}, 180.0f},  // to the left
        {{1.0f, -2.0f, 0.0f}, -90.0f},  // below
        {{2.0f, 2.0f, 0.0f}, 45.0f},   {{0.0f, 2.0f, 0.0f}, 135.0f},
        {{1.0f, 1.0f, 0.0f}, 90.0f},  // on the node: no direction, not below
    };
    Node& node = makeNode();
    node.transform().setPosition({1.0f, 1.0f, 0.0f});
    for (const Case& c : cases) {
        // The hero position is shared by all nodes. This test creates no host, so the value
        // written here stays for the query.
        Node::playerPos = c.hero;
        EXPECT_NEAR(node.getPlayerDirection(), c.degrees, 1e-4f) << c.hero.x << " " << c.hero.y;
    }
}

}  // namespace
