// The frame loop: phase order, fixed steps, time scale, game and real time, routines and delayed calls of
// components, hooks, application events and the test driver.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Handle.h"
#include "engine/core/StepRecorder.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/Awaitables.h"

namespace engine {
namespace {

using testing::Journal;
using testing::StepRecorder;
using testing::take;

// Steps an engine by hand with chosen frame lengths and checks what ran, in which order and on
// which clock. Components and callbacks leave their traces in counters or in a shared journal, and
// take() hands over the journal's entries and empties it, so a test first discards the start-up
// entries and then compares the rest. Time is read through static calls that follow the current
// engine, of which there can be one at a time. No real time passes: both the game clock and the
// real-time clock advance by the deltas given to step().
constexpr double kFrame = 1.0 / 60.0;

// Keeps the delta seen inside a fixed step, where Time::deltaTime() reads the fixed 0.02 s and not
// the length of the frame.
struct FixedCounter : Component {
    int fixedSteps = 0;
    float lastDelta = 0.0f;
    void fixedUpdate() override {
        ++fixedSteps;
        lastDelta = Time::deltaTime();
    }
};

// The journal is declared before the engine and so outlives it, since recorders still alive when
// the engine goes down may write their last steps into it.
class EngineTest : public ::testing::Test {
protected:
    Journal journal;
    Engine engine;
};

TEST_F(EngineTest, OneSecondAtSixtyFramesIsFiftyFixedSteps) {
    auto* counter = GameObject::create("Counter")->addComponent<FixedCounter>();
    engine.runFrames(60, kFrame);
    // One second holds 1 / 0.02 = 50 steps, although 1/60 s is no multiple of 0.02: time left over
    // in one frame counts towards the next.
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kFrame));
}

TEST_F(EngineTest, PhasesRunInFrameOrder) {
    StepRecorder* recorder = GameObject::create("R")->addComponent<StepRecorder>(journal, "R");
    // The first step gets the recorder's start behind it, and its entries are thrown away so that
    // the list below covers a single frame.
    engine.step(0.02);
    take(journal);
    engine.addHook(FrameHook::Physics, [&] { journal.push_back("physics"); });
    engine.addHook(FrameHook::Tweens, [&] { journal.push_back("tweens"); });
    engine.scheduler().callDelayed(0.0, TimeKind::Game, [&] { journal.push_back("delayed call"); });
    // The journal comes in as a parameter because a coroutine keeps its parameters but not the
    // captures of its lambda, and this lambda is gone once the statement ends. The routine runs at
    // once up to its wait and writes nothing until the end of the frame.
    recorder->startRoutine([](Journal& j) -> Task<void> {
        co_await endOfFrame();
        j.push_back("end-of-frame wait");
    }(journal));
    // destroy() only marks the object: the recorder finishes its endOfFrame, and onDisable and
    // onDestroy follow it in the same frame.
    recorder->on("endOfFrame", [&] { destroy(&recorder->gameObject()); });
    engine.step(0.02);
    EXPECT_EQ(take(journal),
              (Journal{"R:fixedUpdate", "physics", "R:update", "delayed call", "R:lateUpdate", "tweens",
                       "end-of-frame wait", "R:endOfFrame", "R:onDisable", "R:onDestroy"}));
}

TEST_F(EngineTest, TimeScaleZeroStopsGameTimeFixedStepsAndGameDelays) {
    auto* counter = GameObject::create("Counter")->addComponent<FixedCounter>();
    int gameCalls = 0;
    int realCalls = 0;
    engine.scheduler().callDelayed(0.5, TimeKind::Game, [&] { ++gameCalls; });
    engine.scheduler().callDelayed(0.5, TimeKind::Real, [&] { ++realCalls; });
    Time::setTimeScale(0.0f);
    engine.runFrames(60, kFrame);
    EXPECT_EQ(counter->fixedSteps, 0);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(kFrame));
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);

    Time::setTimeScale(2.0f);
    // Game time stood at 0 until here, so the game call is due at 0.5 s and fires now. 16 / 60 * 2
    // = 0.533 s of game time holds 26 whole fixed steps, as the 27th would need 0.54 s.
    engine.runFrames(16, kFrame);  // 0.27 s real = 0.53 s game
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(counter->fixedSteps, 26);
}

TEST_F(EngineTest, AudioRunsOnRealTimeWhileGameTimeIsStopped) {
    EXPECT_EQ(&AudioSystem::current(), &engine.audio());
    Time::setTimeScale(0.0f);
    engine.runFrames(30, kFrame);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_NEAR(engine.audio().audioTime(), 30 * kFrame, 1e-9);
}

TEST_F(EngineTest, BadDeltasAndTimeScalesAreRefused) {
    log::Capture capture;
    engine.step(-1.0);
    engine.step(std::numeric_limits<double>::quiet_NaN());
    // The refused deltas leave the clock alone. A NaN added to it would stay in every later sum.
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0);
    Time::setTimeScale(-1.0f);
    Time::setTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Four bad calls leave two lines, so not every refusal is logged.
    EXPECT_EQ(capture.lines().size(), 2u);
    // A long frame advances game time by the clamp only; real time by all of it.
    engine.step(5.0);
    // The clamp is a third of a second, which also limits the fixed steps that one long frame can
    // bring to 16.
    EXPECT_NEAR(Time::time(), 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0, 1e-9);
}

TEST_F(EngineTest, RoutinesStartAtOnceAndStopOnDisableAndDestroy) {
    StepRecorder* owner = GameObject::create("Owner")->addComponent<StepRecorder>(journal, "Owner");
    take(journal);
    // The label is taken by value, so each routine owns its copy for as long as it runs.
    auto ticker = [](Journal& j, std::string label) -> Task<void> {
        for (;;) {
            j.push_back(label);
            co_await nextFrame();
        }
    };
    owner->startRoutine(ticker(journal, "tick"));
    EXPECT_EQ(journal, Journal{"tick"});
    EXPECT_EQ(owner->runningRoutines(), 1u);
    engine.step(kFrame);
    owner->setEnabled(false);
    EXPECT_EQ(owner->runningRoutines(), 0u);
    engine.runFrames(3, kFrame);
    const Journal frames = take(journal);
    // One tick comes from startRoutine() itself and one from the single step. Disabling the
    // component ended the routine, so the three later frames add none.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "tick"), 2);

    log::Capture capture;
    // An id of 0 means that no routine was started.
    EXPECT_EQ(owner->startRoutine(ticker(journal, "refused")), 0u);
    EXPECT_TRUE(capture.contains("the component is not active"));
    owner->setEnabled(true);
    owner->startRoutine(ticker(journal, "again"));
    destroyImmediate(&owner->gameObject());
    engine.runFrames(3, kFrame);
    const Journal after = take(journal);
    // The one entry was written at the start, before the object was destroyed.
    EXPECT_EQ(std::count(after.begin(), after.end(), "again"), 1);
}

TEST_F(EngineTest, OwnedDelayedCallsDieWithTheirComponent) {
    auto* owner = GameObject::create("Owner")->addComponent<FixedCounter>();
    int fired = 0;
    owner->callDelayed(0.1, TimeKind::Game, [&] { ++fired; });
    owner->callDelayed(
        0.1, TimeKind::Game, [&] { fired += 100; }, "named");
    // cancelDelayed() returns how many calls it cancelled. Had the named one survived, it would
    // have added 100 to fired.
    EXPECT_EQ(owner->cancelDelayed("named"), 1);
    // Ten frames are about 0.167 s, well past the delay of 0.1 s, so a call that has not fired by
    // then never will.
    engine.runFrames(10, kFrame);
    EXPECT_EQ(fired, 1);

    owner->callDelayed(0.1, TimeKind::Real, [&] { ++fired; });
    destroy(&owner->gameObject());
    engine.runFrames(10, kFrame);
    EXPECT_EQ(fired, 1);
}

TEST_F(EngineTest, ApplicationEventsReachActiveComponentsAndListeners) {
    GameObject::create("On")->addComponent<StepRecorder>(journal, "On");
    GameObject* off = GameObject::create("Off");
    // Switched off before the recorder is added, so the component is never active and no event
    // reaches it.
    off->setActive(false);
    off->addComponent<StepRecorder>(journal, "Off");
    take(journal);
    engine.addAppEventListener(
        [&](AppEvent e) { journal.push_back(e == AppEvent::Quit ? "listener:quit" : "listener"); });

    engine.sendAppEvent(AppEvent::FocusLost);
    engine.sendAppEvent(AppEvent::FocusGained);
    engine.sendAppEvent(AppEvent::Paused);
    engine.sendAppEvent(AppEvent::Resumed);
    EXPECT_FALSE(engine.quitRequested());
    engine.requestQuit();
    // The second request is ignored: the journal holds one quit. The event is sent within
    // requestQuit(), with no frame stepped in between.
    engine.requestQuit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(take(journal), (Journal{"On:blur", "listener", "On:focus", "listener", "On:pause", "listener",
                                      "On:resume", "listener", "On:quit", "listener:quit"}));
}

TEST_F(EngineTest, HooksCanBeRemovedWhileRunning) {
    int runs = 0;
    int id = 0;
    // id is captured by reference because it gets its value only after addHook() returns.
    id = engine.addHook(FrameHook::Tweens, [&] {
        ++runs;
        engine.removeHook(id);
        // A hook added during a phase first runs in the next frame: 1 in the first frame and 10 in
        // each of the other two make 21. This line also uses the closure after its own hook was
        // removed, so the engine must keep a running hook alive until it returns.
        engine.addHook(FrameHook::Tweens, [&] { runs += 10; });
    });
    engine.runFrames(3, kFrame);
    EXPECT_EQ(runs, 21);
}

TEST_F(EngineTest, RunUntilStopsAtTheBound) {
    EXPECT_TRUE(engine.runUntil([] { return Time::frameCount() == 5; }, 100));
    EXPECT_EQ(Time::frameCount(), 5);
    // The bound counts the frames of this call and not the total, so the count goes from 5 to 5 +
    // 7 = 12.
    EXPECT_FALSE(engine.runUntil([] { return false; }, 7));
    EXPECT_EQ(Time::frameCount(), 12);
}

TEST(EngineWithout, TimeReadsZerosAndASecondEngineIsRefused) {
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::frameCount(), 0);
    Engine first;
    // The refused constructor must leave the first engine as the current one.
    EXPECT_THROW(Engine second, std::logic_error);
    EXPECT_EQ(Engine::current(), &first);
}

}  // namespace
}  // namespace engine
