// Covers the scheduled shine: it replays the figure's starting animation every few seconds of game time and
// stops rescheduling once its component is destroyed.
#include <gtest/gtest.h>

#include "engine/animation/AnimationTestPackage.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/ui/FXShine.h"

namespace {

// Drives the engine in fixed steps and counts how often the figure's "attack" animation starts,
// through a listener on its animation state, so the schedule is judged by what plays. Without a
// figure there is nothing to listen to, and the second test counts the scheduler's pending delayed
// calls instead. Time moves only through run(), and the fixture restores the time scale and the
// log output that the tests change.
constexpr double kShineFrame = 1.0 / 64.0;

class FXShineTest : public ::testing::Test {
protected:
    // The skeleton has to be written to the package before a test builds a SkeletonGraphic by the
    // name "Shine".
    FXShineTest() {
        engine::log::setStderrEnabled(false);
        package.writeSkeleton("Shine", animation_test::kTesterSkeleton);
    }
    ~FXShineTest() override {
        // Restored here as well, so a test that ends while paused does not hand its zero scale on.
        engine::Time::setTimeScale(1.0f);
        engine::log::setStderrEnabled(true);
    }
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 32 frames and 3 s
        // gives 192.
        engine.runFrames(static_cast<int64_t>(seconds / kShineFrame + 0.5), kShineFrame);
    }

    animation_test::TempPackage package;
    engine::Engine engine;
};

TEST_F(FXShineTest, ReplaysOnItsScheduleUntilDestroyed) {
    engine::GameObject* figureObject = engine::GameObject::create("ShineFigure");
    // Kept inactive until the starting animation and the listener are in place, so the start on
    // waking is counted too.
    figureObject->setActive(false);
    auto* figure = figureObject->addComponent<engine::SkeletonGraphic>("Shine");
    figure->setStartingAnimation("attack");
    int plays = 0;
    figure->state().onStart([&](engine::TrackEntry entry) {
        if (entry.animationName() == "attack") ++plays;
    });
    engine::GameObject* effectObject = engine::GameObject::create("Shine");
    effectObject->setActive(false);
    auto* shine = effectObject->addComponent<FXShine>();
    // The figure is assigned before the effect wakes, and waking then takes the animation name
    // from it.
    shine->m_AnimShine = figure;
    figureObject->setActive(true);
    effectObject->setActive(true);
    EXPECT_EQ(shine->m_AnimName, "attack");
    // Later counts are relative to this, so the test does not depend on how many starts waking
    // causes.
    const int fromWaking = plays;  // the figure's own start

    run(0.5);
    EXPECT_EQ(plays, fromWaking + 1);  // its first frame
    run(3.0);
    EXPECT_EQ(plays, fromWaking + 2);
    engine::Time::setTimeScale(0.0f);  // game time: a paused game holds the schedule
    run(5.0);
    EXPECT_EQ(plays, fromWaking + 2);
    engine::Time::setTimeScale(1.0f);
    run(3.0);
    EXPECT_EQ(plays, fromWaking + 3);

    engine::destroy(effectObject);
    run(10.0);
    EXPECT_EQ(plays, fromWaking + 3);
    // Zero pending calls shows that the schedule itself is gone, not merely that replays have no
    // effect.
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), 0u);
}

TEST_F(FXShineTest, WithoutAFigureItKeepsItsScheduleQuietly) {
    auto* shine = engine::GameObject::create("Shine")->addComponent<FXShine>();
    shine->m_TimeSchedule = 1.0f;
    run(0.5);
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), 1u);
    // Two seconds is twice the schedule, so the call has come due and been queued again; 2 here
    // would mean calls pile up, 0 that the missing figure broke the chain.
    run(2.0);
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), 1u);
}

}  // namespace
