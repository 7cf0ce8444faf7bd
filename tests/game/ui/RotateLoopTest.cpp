// Covers the spinning element: the endless spin in real time (also while paused), its direction, disable and
// enable, and the stepped spin in game time that stops rescheduling once its component is destroyed.
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/ui/RotateLoop.h"

namespace {

constexpr double kRotateLoopFrame = 1.0 / 64.0;
// A step's tween starts moving in the frame its call runs, so between steps the angle may lead by a frame.
constexpr float kOneFrameOfTurn = 72.0f / 64.0f + 0.01f;

class RotateLoopTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
    void run(double seconds) {
        engine.runFrames(static_cast<int64_t>(seconds / kRotateLoopFrame + 0.5), kRotateLoopFrame);
    }
    float angle(const engine::GameObject& object) const { return object.transform().localRotationZ(); }

    engine::Engine engine;
};

TEST_F(RotateLoopTest, SpinsAFifthOfATurnASecondAnticlockwiseAlsoWhilePaused) {
    engine::Time::setTimeScale(0.0f);
    auto* spinner = engine::GameObject::create("Spinner")->addComponent<RotateLoop>();
    run(1.0);
    EXPECT_NEAR(angle(spinner->gameObject()), 72.0f, 0.01f);
    run(1.5);
    EXPECT_NEAR(angle(spinner->gameObject()), 180.0f, 0.01f);  // each second goes on from the last
}

TEST_F(RotateLoopTest, ClockwiseSpinsTheTargetAndDisableStopsIt) {
    engine::GameObject* wheel = engine::GameObject::create("Wheel");
    engine::GameObject* holder = engine::GameObject::create("Holder");
    holder->setActive(false);
    auto* spinner = holder->addComponent<RotateLoop>();
    spinner->rotateType = RotateLoopType::Clockwise;
    spinner->rotate_speed = 0.5f;
    spinner->m_Object = wheel;
    holder->setActive(true);
    run(0.5);
    EXPECT_NEAR(angle(*wheel), -90.0f, 0.01f);
    EXPECT_EQ(angle(*holder), 0.0f);
    spinner->setEnabled(false);
    run(1.0);
    EXPECT_NEAR(angle(*wheel), -90.0f, 0.01f);
    spinner->setEnabled(true);  // starts again from where it stands
    run(1.0);
    EXPECT_NEAR(angle(*wheel), -270.0f, 0.01f);
}

TEST_F(RotateLoopTest, SteppedSpinRunsInGameTimeAndStopsReschedulingWhenDestroyed) {
    engine::GameObject* wheel = engine::GameObject::create("Wheel");
    wheel->transform().setLocalRotationZ(10.0f);
    engine::GameObject* holder = engine::GameObject::create("Holder");
    auto* spinner = holder->addComponent<RotateLoop>();
    spinner->m_Object = wheel;
    spinner->setEnabled(false);  // no endless spin: only the steps turn the wheel
    spinner->StartRotate();
    run(1.0);
    EXPECT_NEAR(angle(*wheel), 82.0f, kOneFrameOfTurn);
    engine::Time::setTimeScale(0.0f);
    const float paused = angle(*wheel);
    run(3.0);
    EXPECT_EQ(angle(*wheel), paused);
    engine::Time::setTimeScale(1.0f);
    run(1.0);
    EXPECT_NEAR(angle(*wheel), 154.0f, kOneFrameOfTurn);
    const float restart = angle(*wheel);
    spinner->StartRotate();  // replaces the running steps, from the angle it has now
    run(1.0);
    EXPECT_NEAR(angle(*wheel), restart + 72.0f, kOneFrameOfTurn);

    run(0.5);
    const size_t pendingWhileAlive = engine.scheduler().pendingDelayedCalls();
    EXPECT_GE(pendingWhileAlive, 1u);
    engine::destroy(holder);
    run(1.0);  // the step under way ends where it was going
    const float settled = angle(*wheel);
    EXPECT_NEAR(settled, restart + 144.0f, 0.01f);
    run(3.0);
    EXPECT_EQ(angle(*wheel), settled);
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), pendingWhileAlive - 1);
}

}  // namespace
