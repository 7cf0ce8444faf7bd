// Covers the motion builders on nodes stepped at 1/60 s: a move, a wait and a tween in one sequence; when
// timed builders fire and what they occupy; shakes, dashes, slides and stops; heading and Euler turns; scale
// changes; a stopped node clock; instant and non-finite arguments; and the state record and state names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/CharacterStates.h"
#include "game/debug/scheduler/Node.h"
#include "game/debug/scheduler/SchedulerFixture.h"
#include "game/debug/scheduler/State.h"

namespace {

using ActionSystem::Actions;
using ActionSystem::CharacterStates;
using ActionSystem::Node;
using ActionSystem::NodeEvent;
using ActionSystem::State;
using engine::Vec3;
using schedulertest::kStep;

// One NaN or infinite axis is enough to fail the whole vector.
bool allFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class MotionActionsTest : public schedulertest::SchedulerTest {
protected:
    // Reads the local position, which differs from the world position once a node has a parent.
    Vec3 position(const Node& node) const { return node.transform().localPosition(); }
    // Steps until `done` holds, at most `limit` more frames; answers whether it held.
    bool stepUntil(const std::function<bool()>& done, int32_t limit) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            visit();
        }
        return done();
    }
};

TEST_F(MotionActionsTest, MoveThenWaitThenTweenInOneSequence) {
    Node& node = makeNode();
    // The elements run one after another: the move from 0 to 1 s, the wait until 1.5 s and the
    // tween until 2.5 s, which is about frames 60, 90 and 150. The frame numbers below are totals
    // since the start of the test, not steps to add.
    node.schedule(
        Actions::sequence({Actions::moveBy({1.0f, 0.0f, 0.0f}, 1.0f, true, 0.0f), Actions::delay(0.5f),
                           Actions::tweenBy({0.0f, 2.0f, 0.0f}, 1.0f, 0.0f)}));
    visitUntil(30);
    // One step at this speed is 1/60 unit, so the tolerance lets the move begin or end one frame
    // early or late, with 1% on top for rounding.
    EXPECT_NEAR(position(node).x, 0.5f, kStep * 1.01f) << "1 unit per second";
    visitUntil(61);
    // A move ends by dropping its speed, without placing the node, so its end point is only near
    // 1. The later exact comparisons therefore use the measured value.
    const float movedX = position(node).x;
    EXPECT_NEAR(movedX, 1.0f, kStep * 1.01f);
    EXPECT_EQ(node.velocity, Vec3{}) << "stopped after 1 s";
    visitUntil(87);
    EXPECT_EQ(position(node), (Vec3{movedX, 0.0f, 0.0f})) << "still for the wait";

    float lastY = 0.0f;
    float fastest = 0.0f;
    for (int32_t frame = visits; frame < 155; ++frame) {
        visit();
        const float y = position(node).y;
        EXPECT_GE(y, lastY - 1e-3f)
            << "rising (the integration may overshoot by a hair before the placement)";
        fastest = std::fmax(fastest, y - lastY);
        lastY = y;
    }
    EXPECT_EQ(position(node), (Vec3{movedX, 2.0f, 0.0f})) << "exactly 2 units higher at the end";
    // 2 units in 1 s is a mean speed of 2 units per second. A speed that rises and falls evenly
    // peaks at 4, which is 4/60 = 0.067 units in the fastest step.
    EXPECT_NEAR(fastest, 4.0f * kStep, 0.2f * kStep) << "triangular: twice the mean speed at the peak";
    visitUntil(170);
    EXPECT_EQ(position(node).y, 2.0f) << "the zero callback holds it there";
    EXPECT_TRUE(node.moveByDelegate);
}

TEST_F(MotionActionsTest, TimedBuildersFireAfterTheirDelayAndOccupyTheirTime) {
    Node& node = makeNode();
    int32_t nextStarted = 0;
    // The tween's 0.25 s delay is not added to the time its slot occupies. The slot lasts 1 s, so
    // the next element starts near frame 60, while the tween runs from about frame 15 to frame 75.
    node.schedule(Actions::sequence({Actions::tweenTo({4.0f, 0.0f, 0.0f}, 1.0f, 0.25f),
                                     Actions::callFunc([&] { nextStarted = visits; }, 0.0f, 1, 0.0f)}));
    visitUntil(14);
    EXPECT_EQ(position(node), Vec3{}) << "waits its delay";
    visitUntil(17);
    EXPECT_GT(position(node).x, 0.0f) << "moving 0.25 s after the first visit";
    visitUntil(62);
    EXPECT_GE(nextStarted, 59);
    EXPECT_LE(nextStarted, 61) << "the next element starts 1 s after the slot's start";
    EXPECT_LT(position(node).x, 4.0f) << "while the tween still runs";
    visitUntil(80);
    EXPECT_EQ(position(node), (Vec3{4.0f, 0.0f, 0.0f}));
}

TEST_F(MotionActionsTest, ShakeGoesOutAndBack) {
    Node& exact = makeNode("Exact");
    Node& additive = makeNode("Additive");
    exact.schedule(Actions::shake({0.2f, 0.0f, 0.0f}, 0.4f, 0.0f, false));
    additive.schedule(Actions::shake({0.2f, 0.0f, 0.0f}, 0.4f, 0.0f, true));
    visitUntil(12);
    // The shake starts at 4 x 0.2 / 0.4 = 2 units per second and slows to 0 at half its time. The
    // mean over that 0.2 s is 1 unit per second, hence 0.2 units out.
    EXPECT_NEAR(position(exact).x, 0.2f, 0.05f) << "out by 0.2 at half the time";
    visitUntil(26);
    EXPECT_EQ(position(exact), Vec3{}) << "back exactly on its start";
    EXPECT_NEAR(position(additive).x, 0.0f, 0.1f);
    // An exact zero here would mean the additive shake had been placed on its start like the other
    // one, losing whatever other motion it is meant to add to.
    EXPECT_NE(position(additive).x, 0.0f) << "additive keeps the integration's drift";
    visitUntil(40);
    EXPECT_EQ(position(exact), Vec3{});
    EXPECT_TRUE(exact.moveByDelegate) << "the still callback stays on";
}

TEST_F(MotionActionsTest, DashSlideAndStop) {
    Node& dash = makeNode("Dash");
    dash.schedule(Actions::dashBy({3.0f, 0.0f, 0.0f}, 0.6f, 0.0f));
    Node& slide = makeNode("Slide");
    slide.schedule(Actions::slideBy({0.0f, -2.0f, 0.0f}, 0.5f, 0.0f));
    Node& stopped = makeNode("Stopped");
    stopped.schedule(Actions::tweenBy({5.0f, 0.0f, 0.0f}, 1.0f, 0.0f));

    visit();
    // Covering 2 units in 0.5 s while slowing evenly to rest needs a start speed of 2 x 2 / 0.5 =
    // 8 and a deceleration of 8 / 0.5 = 16. The first step has already applied one frame of it,
    // giving -8 + 16/60 = -7.73.
    EXPECT_NEAR(slide.velocity.y, -8.0f + 16.0f * kStep, 1e-4f) << "starts at 8 units per second";
    visitUntil(20);
    const float dashMid = position(dash).x;
    EXPECT_GT(dashMid, 0.0f);
    // At constant speed the dash would be at 3 x 0.333 / 0.6 = 1.67 by frame 20, so a value under
    // 1.5 rules that out.
    EXPECT_LT(dashMid, 1.5f) << "accelerating: less than half the way at a third of the time";
    // The stop is added beside the running tween and fires on the next visit. The tween's own end
    // is still to come at 1 s.
    stopped.schedule(Actions::stop(0.0f));
    visit();
    const Vec3 stoppedAt = position(stopped);
    EXPECT_FALSE(stopped.moveByDelegate);
    EXPECT_GT(stoppedAt.x, 0.0f);

    // Frame 45 is 0.75 s, past the end of both the 0.6 s dash and the 0.5 s slide.
    visitUntil(45);
    EXPECT_EQ(position(dash), (Vec3{3.0f, 0.0f, 0.0f})) << "placed exactly";
    EXPECT_EQ(dash.velocity, Vec3{});
    EXPECT_FALSE(dash.moveByDelegate) << "the move callback is off";
    EXPECT_EQ(slide.velocity, Vec3{}) << "at rest";
    EXPECT_FALSE(slide.accelerationNotZero);
    EXPECT_NEAR(position(slide).y, -2.0f, 0.1f) << "about 2 lower, with no final placement";
    EXPECT_EQ(position(stopped), stoppedAt) << "a stop mid-tween leaves the node where it is";
}

TEST_F(MotionActionsTest, SlideToMeasuresFromTheWorldPosition) {
    engine::GameObject* parent = engine::GameObject::create("Parent");
    parent->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    Node& node = makeNode();
    node.transform().setParent(&parent->transform(), false);
    node.schedule(Actions::slideTo({12.0f, 0.0f, 0.0f}, 0.5f, 0.0f));
    visitUntil(40);
    // World 12 under a parent at 10 is local 2. Taking the start from the local position instead
    // would carry the node on to local 12.
    EXPECT_NEAR(position(node).x, 2.0f, 0.1f) << "the local position moves by the world distance";
}

TEST_F(MotionActionsTest, HeadingTurnLandsExactlyOnItsEndAngle) {
    Node& node = makeNode();
    // 100 + 90 = 190 lies beyond 180, so this turn has to cross the wrap; at half its time it is
    // still short of it, at 145.
    node.angle = 100.0f;
    node.schedule(Actions::rotateBy(90.0f, 1.0f, 0.0f));
    visitUntil(30);
    EXPECT_NEAR(node.angle, 145.0f, 2.0f);
    bool wrapped = false;
    // These 40 frames run from 30 to 70 and so pass the end at 1 s. The flag remembers a negative
    // heading from any of them.
    for (int32_t i = 0; i < 40; ++i) {
        visit();
        wrapped = wrapped || node.angle < 0.0f;
    }
    EXPECT_TRUE(wrapped);
    // Exact equality works because the end event assigns the end angle; summed float steps would
    // land only near it.
    EXPECT_EQ(node.angle, -170.0f) << "190 set by the end event, wrapped in the same frame";
    EXPECT_EQ(node.palstance, 0.0f);
    EXPECT_EQ(node.transform().localRotationZ(), -170.0f);
}

TEST_F(MotionActionsTest, EulerTurnAndScaleChange) {
    Node& turning = makeNode("Turning");
    // With the heading step off, the Euler turn alone decides the transform's rotation.
    turning.rotateByNode = false;
    turning.schedule(Actions::rotateBy(Vec3{0.0f, 180.0f, 0.0f}, 1.0f, 0.0f));
    Node& growing = makeNode("Growing");
    growing.schedule(Actions::scaleTo({2.0f, 2.0f, 1.0f}, 0.5f, 0.0f));

    visitUntil(15);
    // 15 frames are 0.25 s, half the change, so the scale is midway between 1 and 2.
    EXPECT_NEAR(growing.transform().localScale().x, 1.5f, 0.05f);
    visitUntil(30);
    EXPECT_NEAR(turning.transform().localRotationY(), 90.0f, 4.0f);
    visitUntil(40);
    EXPECT_EQ(growing.transform().localScale(), (Vec3{2.0f, 2.0f, 1.0f})) << "exact after 0.5 s";
    EXPECT_FALSE(growing.scaleByDelegate);
    visitUntil(70);
    const float endY = turning.transform().localRotationY();
    // 180 degrees in 1 s is 3 degrees a frame. An Euler turn has no final placement, so it may end
    // up to one frame's turn away from its target.
    EXPECT_NEAR(endY, 180.0f, 3.01f) << "within one frame's turn";
    visitUntil(90);
    EXPECT_EQ(turning.transform().localRotationY(), endY) << "the turn has ended";
    EXPECT_EQ(turning.transform().localRotationX(), 0.0f);
    EXPECT_EQ(turning.transform().localRotationZ(), 0.0f);
}

TEST_F(MotionActionsTest, EulerTurnWaitsItsDelayTwice) {
    Node& node = makeNode();
    node.rotateByNode = false;
    // The delay counts once before the event fires and again inside the turn itself, so 0.25 s
    // means a start at 0.5 s, or frame 30. Frames 27 and 34 lie on either side of it.
    node.schedule(Actions::rotateBy(Vec3{90.0f, 0.0f, 0.0f}, 1.0f, 0.25f));
    visitUntil(27);
    EXPECT_EQ(node.transform().localRotationX(), 0.0f) << "fired at 0.25 s, turning only from 0.5 s";
    visitUntil(34);
    EXPECT_GT(node.transform().localRotationX(), 0.0f);
}

TEST_F(MotionActionsTest, TheHeadingClearsTheOtherAxesOnceZLeavesIt) {
    Node& node = makeNode();
    node.schedule(Actions::rotateBy(Vec3{0.0f, 90.0f, 0.0f}, 1.0f, 0.0f));
    visitUntil(10);
    EXPECT_GT(node.transform().localRotationY(), 0.0f) << "shows while z equals the heading";
    // Until now z and the heading were both 0, and the y turn could show. Making them differ
    // forces the write, which sets all three axes to (0, 0, 30).
    node.angle = 30.0f;
    visit();
    EXPECT_EQ(node.transform().localRotationZ(), 30.0f);
    EXPECT_EQ(node.transform().localRotationX(), 0.0f);
    EXPECT_EQ(node.transform().localRotationY(), 0.0f) << "the turn step of the same frame cleared it";
}

TEST_F(MotionActionsTest, WithTheClockStoppedTimedMotionNeverCompletes) {
    Node& tween = makeNode("Tween");
    Node& scale = makeNode("Scale");
    Node& shake = makeNode("Shake");
    Node& euler = makeNode("Euler");
    // Stopping the tick freezes only the node's clock. Scheduled events go on counting, so end
    // events still fire, while motion that reads the clock sees no time pass.
    for (Node* node : {&tween, &scale, &shake, &euler})
        node->tick = false;
    // This turn is about z, the axis the heading step writes, so that step must be off or it would
    // overwrite the turn.
    euler.rotateByNode = false;
    tween.schedule(Actions::tweenBy({1.0f, 0.0f, 0.0f}, 0.5f, 0.0f));
    scale.schedule(Actions::scaleTo({3.0f, 3.0f, 1.0f}, 0.5f, 0.0f));
    shake.schedule(Actions::shake({0.2f, 0.0f, 0.0f}, 0.4f, 0.0f, true));
    euler.schedule(Actions::rotateBy(Vec3{0.0f, 0.0f, 60.0f}, 0.5f, 0.0f));

    visitUntil(12);
    // 4 x 0.2 / 0.4 = 2 units per second. With the clock stopped it does not fall, so the shake
    // travels 2 x 0.4 = 0.8 units before its end event.
    EXPECT_NEAR(shake.velocity.x, 2.0f, 1e-5f) << "the start speed, 4 dis / time";
    visitUntil(120);
    EXPECT_EQ(position(tween), Vec3{}) << "a tween never moves";
    EXPECT_EQ(scale.transform().localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(scale.scaleByDelegate) << "keeps its callback";
    EXPECT_NEAR(position(shake).x, 0.8f, 0.05f) << "moved at its start speed until its end event at 0.4 s";
    EXPECT_EQ(shake.velocity, Vec3{});
    const float turned = euler.transform().localRotationZ();
    // 60 degrees in 0.5 s is 120 degrees per second, so a reading well past 60 shows that nothing
    // stopped the turn at its target.
    EXPECT_GT(turned, 60.0f * 1.9f) << "an Euler turn never ends";
}

TEST_F(MotionActionsTest, InstantAndNonFiniteArgumentsApplyTheEndStateAtTheFiring) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // The cases follow a few rules. A tween, dash or scale change whose time is zero, negative,
    // NaN or too small to divide by puts the end state in place at once. A move, slide or shake
    // with no time does nothing. A target with one non-finite axis is dropped whole, so the tween
    // to (NaN, 1, 0) does not move y either. A NaN delay fires on the first visit, like 0.
    struct Case {
        const char* what;
        NodeEvent evnt;
        Vec3 position;  // expected right after the firing
        Vec3 scale;
    } cases[] = {
        {"tweenTo time 0", Actions::tweenTo({3.0f, 1.0f, 0.0f}, 0.0f, 0.0f), {3.0f, 1.0f, 0.0f}, {1, 1, 1}},
        {"tweenBy negative time",
         Actions::tweenBy({1.0f, 0.0f, 0.0f}, -1.0f, 0.0f),
         {1.0f, 0.0f, 0.0f},
         {1, 1, 1}},
        {"tweenBy NaN time", Actions::tweenBy({1.0f, 0.0f, 0.0f}, nan, 0.0f), {1.0f, 0.0f, 0.0f}, {1, 1, 1}},
        {"tweenTo NaN target", Actions::tweenTo({nan, 1.0f, 0.0f}, 1.0f, 0.0f), {}, {1, 1, 1}},
        {"tweenBy tiny time",
         Actions::tweenBy({1e30f, 0.0f, 0.0f}, 1e-30f, 0.0f),
         {1e30f, 0.0f, 0.0f},
         {1, 1, 1}},
        {"scaleTo time 0", Actions::scaleTo({2.0f, 3.0f, 1.0f}, 0.0f, 0.0f), {}, {2.0f, 3.0f, 1.0f}},
        {"scaleTo infinite scale", Actions::scaleTo({inf, 2.0f, 1.0f}, 1.0f, 0.0f), {}, {1, 1, 1}},
        {"dashBy time 0", Actions::dashBy({0.0f, 4.0f, 0.0f}, 0.0f, 0.0f), {0.0f, 4.0f, 0.0f}, {1, 1, 1}},
        {"dashBy infinite distance", Actions::dashBy({inf, 0.0f, 0.0f}, 1.0f, 0.0f), {}, {1, 1, 1}},
        {"dashBy NaN delay", Actions::dashBy({1.0f, 0.0f, 0.0f}, 0.0f, nan), {1.0f, 0.0f, 0.0f}, {1, 1, 1}},
        {"moveBy time 0", Actions::moveBy({5.0f, 0.0f, 0.0f}, 0.0f, true, 0.0f), {}, {1, 1, 1}},
        {"slideBy time 0", Actions::slideBy({0.0f, 5.0f, 0.0f}, 0.0f, 0.0f), {}, {1, 1, 1}},
        {"slideTo NaN target", Actions::slideTo({nan, nan, nan}, 0.5f, 0.0f), {}, {1, 1, 1}},
        {"shake time 0", Actions::shake({1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, false), {}, {1, 1, 1}},
        {"setVelocity NaN", Actions::setVelocity(Vec3{nan, 0.0f, 0.0f}, 0.0f), {}, {1, 1, 1}},
        {"setAcceleration infinite", Actions::setAcceleration(Vec3{0.0f, inf, 0.0f}, 0.0f), {}, {1, 1, 1}},
        {"Euler turn NaN", Actions::rotateBy(Vec3{nan, 0.0f, 0.0f}, 1.0f, 0.0f), {}, {1, 1, 1}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& node = makeNode();
        node.schedule(c.evnt);
        // One visit is enough, since none of the cases has a positive delay.
        visit();
        EXPECT_EQ(position(node), c.position);
        EXPECT_EQ(node.transform().localScale(), c.scale);
        // 90 steps are 1.5 s, longer than the longest time in the table, so a late end event would
        // show up here.
        for (int32_t i = 0; i < 90; ++i)
            visit();
        EXPECT_TRUE(allFinite(position(node)));
        EXPECT_TRUE(allFinite(node.transform().localScale()));
        EXPECT_TRUE(allFinite(node.velocity));
        EXPECT_TRUE(std::isfinite(node.angle));
        EXPECT_TRUE(std::isfinite(node.transform().localRotationX()));
        EXPECT_EQ(position(node), c.position) << "and stays there";
        // Takes the finished node out of the stepping, so that nodes do not pile up from case to
        // case.
        node.gameObject().setActive(false);
    }
}

TEST_F(MotionActionsTest, InstantTurnsSetTheirEndAngle) {
    Node& heading = makeNode("Heading");
    heading.angle = 10.0f;
    // An instant turn adds its whole angle in the one visit: 10 + 45 = 55, with no turning speed
    // left over.
    heading.schedule(Actions::rotateBy(45.0f, 0.0f, 0.0f));
    Node& euler = makeNode("Euler");
    euler.rotateByNode = false;
    euler.schedule(Actions::rotateBy(Vec3{0.0f, 180.0f, 0.0f}, 0.0f, 0.0f));
    Node& broken = makeNode("Broken");
    broken.angle = 10.0f;
    broken.schedule(Actions::rotateBy(std::nanf(""), 1.0f, 0.0f));
    visit();
    EXPECT_EQ(heading.angle, 55.0f);
    EXPECT_EQ(heading.palstance, 0.0f);
    EXPECT_EQ(euler.transform().localRotationY(), 180.0f);
    EXPECT_EQ(broken.angle, 10.0f) << "a non-finite turn changes nothing";
}

TEST_F(MotionActionsTest, SettersActAfterTheirDelay) {
    Node& node = makeNode();
    // A clock already at 5 s would make the callback below return 99. Reading 1 at frame 7 proves
    // the reset came before the callback was used.
    node.localTime = 5.0f;
    node.schedule(Actions::setVelocity(
        [](float time) {
            return Vec3{time > 1.0f ? 99.0f : 1.0f, 0.0f, 0.0f};
        },
        true, 0.1f));
    // 0.2 s is 12 visits and the 0.1 s above is 6, so the checks at frames 5, 7 and 14 fall just
    // before or after each setter.
    node.schedule(Actions::setScale([](float) { return Vec3{2.0f, 2.0f, 2.0f}; }, 0.2f));
    node.schedule(Actions::setRotation([](float) { return 1.0f; }, 0.0f));
    visitUntil(5);
    EXPECT_FALSE(node.moveByDelegate);
    visitUntil(7);
    EXPECT_TRUE(node.moveByDelegate);
    EXPECT_LT(node.localTime, 0.1f) << "the clock was reset";
    EXPECT_EQ(node.velocity.x, 1.0f);
    EXPECT_TRUE(node.rotateByDelegate);
    visitUntil(14);
    EXPECT_EQ(node.transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
}

TEST(MotionStatesTest, StateRunsOnlyTheCallbackAskedForAndStatesHaveNames) {
    int32_t updates = 0;
    int32_t starts = 0;
    // The arguments are the start, update and timed callbacks, in that order. Swapping the first
    // two would still compile, and the differing counts of 1 and 2 below would catch it.
    const State state([&] { ++starts; }, [&] { ++updates; }, nullptr);
    state.Update();
    state.Update();
    state.Start();
    state.TimedEvent();  // absent: nothing
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(starts, 1);

    const struct {
        int32_t value;
        std::string name;
    } names[] = {{0, "IDLE"}, {1, "WALK"}, {2, "JUMP"}, {3, "UNKNOWN"}, {-1, "UNKNOWN"}, {42, "UNKNOWN"}};
    // Values on both sides of the range get the fallback name, so a caller may pass an unchecked
    // number.
    for (const auto& n : names)
        EXPECT_EQ(CharacterStates::ToString(n.value), n.name) << n.value;
    // The count is one past the last named state: 2 is JUMP, and 3 already reads UNKNOWN.
    EXPECT_EQ(CharacterStates::Count, 3);
}

}  // namespace
