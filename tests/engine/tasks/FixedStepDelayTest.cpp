// Fixed-step waits and calls: their length in fixed steps whatever the frame time, the step slack of float
// durations, the next step for 0, the hold at time scale 0, the resume point between two fixed steps of one
// frame, and the lifetimes of the tasks and calls that wait.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"

namespace engine {
namespace {

// Routines and plain calls that wait for fixed steps run on an engine stepped by hand, and the
// tests record the fixed-step count at which each one continues. Durations become whole numbers of
// 0.02-second steps, so frame lengths are chosen to hold no, one or several steps. Waits belong to
// a component, to an alive check or to the engine, and the later tests end each of these to see
// that pending work goes with it. The empty component serves only as an owner for routines.
struct Waiter : Component {};

// Writes "step N" into the log at every fixed step.
struct StepLog : Component {
    // Must be set before the first fixed step, because fixedUpdate uses the pointer unchecked.
    std::vector<std::string>* log = nullptr;
    // The count already includes the step being run, so the first entry is "step 1".
    void fixedUpdate() override { log->push_back("step " + std::to_string(fixedStepsRun())); }
};

// The fixed-step count at which the routine resumed, -1 while it waits.
Task<void> waitFixed(double seconds, int64_t& resumedAt) {
    co_await fixedDelay(seconds);
    resumedAt = fixedStepsRun();
}

struct FramePattern {
    std::string name;
    // One cycle of frame lengths in seconds; it must not be empty, since its size is used as a
    // divisor.
    std::vector<double> frames;  // repeated
};

std::vector<double> jittered() {
    // The fixed seed repeats the same frames on every run. Lengths lie between about 11 and 40
    // milliseconds, so with 0.02-second steps a frame can hold none, one or more.
    std::mt19937 draws(7);
    std::uniform_real_distribution<double> frame(1.0 / 90.0, 1.0 / 25.0);
    std::vector<double> frames;
    for (int i = 0; i < 64; ++i)
        frames.push_back(frame(draws));
    return frames;
}

TEST(FixedStepDelay, ResumesInTheFrameWhoseFixedStepsCompleteItAtAnyFrameTime) {
    const FramePattern patterns[] = {
        {"1/50", {1.0 / 50.0}}, {"1/60", {1.0 / 60.0}},   {"1/45", {1.0 / 45.0}},
        {"1/30", {1.0 / 30.0}}, {"jittered", jittered()},
    };
    for (const FramePattern& pattern : patterns) {
        Engine engine;
        auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
        // A frame runs first, so the wait is measured from the current count and need not start on
        // a fresh engine.
        engine.step(pattern.frames[0]);
        const int64_t begun = fixedStepsRun();
        int64_t resumedAt = -1;
        owner->startRoutine(waitFixed(0.1, resumedAt));
        size_t next = 1;
        // The limit of 20 steps ends the loop if the routine never resumes.
        while (resumedAt < 0 && fixedStepsRun() < begun + 20) {
            // The wait of 0.1 seconds is five steps. If the count was still below begun + 5 before
            // this frame and the routine resumed in it, this is the frame that ran the fifth step.
            const int64_t before = fixedStepsRun();
            engine.step(pattern.frames[next++ % pattern.frames.size()]);
            // Not before the fifth step has run, and in the frame that ran it.
            if (resumedAt < 0) {
                EXPECT_LT(fixedStepsRun(), begun + 5) << pattern.name;
            } else {
                EXPECT_LT(before, begun + 5) << pattern.name;
            }
        }
        EXPECT_GE(resumedAt, begun + 5) << pattern.name;
    }
}

TEST(FixedStepDelay, StepCountsOfDurations) {
    Engine engine;
    // Durations round up: 0.021 is 1.05 steps and takes 2. The float 0.2f widens to slightly more
    // than 0.2, which strict rounding would make 11 steps, so a small slack keeps it at 10. Zero
    // and negative values still take one step.
    struct Case {
        double seconds;
        int64_t steps;
    } const cases[] = {
        {0.0, 1},   {-1.0, 1}, {0.02, 1},
        {0.021, 2}, {0.2, 10}, {static_cast<double>(0.2f), 10},
        {0.5, 25},  {1.8, 90}, {static_cast<double>(1.2f), 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedStepsFor(c.seconds), c.steps) << c.seconds;
    EXPECT_EQ(fixedStepsFor(std::nan("")), 1);
    // The cap of 2^62 leaves room to add the current step count without overflowing 64 bits.
    EXPECT_EQ(fixedStepsFor(std::numeric_limits<double>::infinity()), int64_t{1} << 62);
    EXPECT_EQ(fixedStepsFor(1e300), int64_t{1} << 62);
}

TEST(FixedStepDelay, HoldsWhileTimeScaleIsZero) {
    Engine engine;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    int64_t resumedAt = -1;
    owner->startRoutine(waitFixed(0.0, resumedAt));
    engine.clock().timeScale = 0.0f;
    // At normal speed these ten frames would last about 0.167 seconds and run eight fixed steps,
    // yet the routine must not move.
    engine.runFrames(10, 1.0 / 60.0);
    EXPECT_EQ(resumedAt, -1);
    engine.clock().timeScale = 1.0f;
    engine.runFrames(2, 1.0 / 50.0);
    EXPECT_EQ(resumedAt, 1) << "0 is the next fixed step";
}

// The name is taken by value so that the coroutine frame keeps its own copy across the wait.
Task<void> waitAndLog(double seconds, std::string name, std::vector<std::string>& log) {
    co_await fixedDelay(seconds);
    log.push_back(name + " " + std::to_string(fixedStepsRun()) + " at " + std::to_string(Time::time()));
}

// Two fixed steps in one frame: what the first step completes runs before the second step runs.
TEST(FixedStepDelay, ResumesRightAfterTheStepThatCompletesItBeforeTheNextStep) {
    Engine engine;
    std::vector<std::string> log;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    GameObject::create("Steps")->addComponent<StepLog>()->log = &log;
    owner->startRoutine(waitAndLog(0.0, "wait", log));
    callAfterFixedDelay(0.0, [&log] { log.push_back("call " + std::to_string(fixedStepsRun())); });
    owner->startRoutine(waitAndLog(0.02, "later wait", log));
    engine.step(0.04);
    // Waits of 0 and 0.02 are both one step, so everything is due after step 1 and runs in the
    // order it was made, with the call between the two waits. The time shown is the step's 0.02,
    // not the frame's 0.04.
    const std::vector<std::string> expected = {"step 1", "wait 1 at " + std::to_string(0.02), "call 1",
                                               "later wait 1 at " + std::to_string(0.02), "step 2"};
    EXPECT_EQ(log, expected);
}

Task<void> waitTwice(std::vector<int64_t>& resumedAt) {
    co_await fixedDelay(0.02);
    resumedAt.push_back(fixedStepsRun());
    co_await fixedDelay(0.04);
    resumedAt.push_back(fixedStepsRun());
}

// A wait made while the due work runs is due on a later step, even inside one long frame.
TEST(FixedStepDelay, AWaitMadeAfterAStepCountsFromThatStep) {
    Engine engine;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    std::vector<int64_t> resumedAt;
    owner->startRoutine(waitTwice(resumedAt));
    // This frame holds five steps. The first wait ends after step 1, and the second adds two steps
    // and ends after step 3, still inside the same frame.
    engine.step(0.1);
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{1, 3}));
}

Task<void> waitThenFinish(bool& done) {
    co_await fixedDelay(0.02);
    done = true;
}

Task<void> waitThenThrow() {
    co_await fixedDelay(0.02);
    throw std::runtime_error("bad hit");
}

TEST(FixedStepDelay, ARoutineThatEndsAfterItsWaitIsFreedAndItsFailureLogged) {
    Engine engine;
    log::Capture capture;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    bool done = false;
    const RoutineId ends = owner->startRoutine(waitThenFinish(done));
    owner->startRoutine(waitThenThrow());
    // Compared as a difference, so any other tasks in the scheduler do not matter.
    const size_t before = engine.scheduler().activeTasks();
    EXPECT_EQ(owner->runningRoutines(), 2u);
    engine.step(0.02);
    EXPECT_TRUE(done);
    EXPECT_EQ(owner->runningRoutines(), 0u);
    EXPECT_FALSE(owner->stopRoutine(ends)) << "an ended routine cannot be stopped";
    EXPECT_EQ(engine.scheduler().activeTasks(), before - 2) << "the frame's routine pass frees both";
    EXPECT_TRUE(capture.contains("bad hit"));
}

Task<void> waitAndCount(int& resumed) {
    co_await fixedDelay(0.04);
    ++resumed;
}

TEST(FixedStepDelay, AStoppedOrOwnerlessTaskIsNeverResumed) {
    Engine engine;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    auto* gone = GameObject::create("Gone")->addComponent<Waiter>();
    int resumed = 0;
    const RoutineId stopped = owner->startRoutine(waitAndCount(resumed));
    gone->startRoutine(waitAndCount(resumed));
    bool ownerLives = true;
    // Spawned on the scheduler without a component; the function tells whether its owner still
    // lives.
    engine.scheduler().spawn(waitAndCount(resumed), [&ownerLives] { return ownerLives; });
    const size_t before = engine.scheduler().activeTasks();
    // A wait of 0.04 needs two steps, so after this one all three tasks are still pending when
    // their owners end them.
    engine.step(0.02);
    EXPECT_TRUE(owner->stopRoutine(stopped));
    destroyImmediate(&gone->gameObject());
    ownerLives = false;
    engine.runFrames(5, 0.02);
    EXPECT_EQ(resumed, 0);
    // The three tasks are freed, not just skipped for good.
    EXPECT_EQ(engine.scheduler().activeTasks(), before - 3);
}

// Stops itself right after its wait, then waits again: destroyed there, never resumed.
struct SelfStopper : Component {
    RoutineId id = 0;
    int resumed = 0;
    Task<void> run() {
        co_await fixedDelay(0.02);
        // The routine is running while it stops itself, so its frame cannot be destroyed on the
        // spot; it goes on to the next wait and ends there.
        stopRoutine(id);
        co_await fixedDelay(0.02);
        ++resumed;
    }
};

TEST(FixedStepDelay, ARoutineThatStopsItselfAfterItsWaitGoesNoFurther) {
    Engine engine;
    auto* owner = GameObject::create("Owner")->addComponent<SelfStopper>();
    // The id is known only once the routine has started. That is early enough, because run() reads
    // it after its first wait.
    owner->id = owner->startRoutine(owner->run());
    engine.step(0.02);
    EXPECT_EQ(owner->runningRoutines(), 0u);
    engine.runFrames(4, 0.02);
    EXPECT_EQ(owner->resumed, 0);
}

TEST(FixedStepDelay, CallsRunInStepOrderAndCanBeCancelled) {
    Engine engine;
    log::Capture capture;
    std::vector<std::string> ran;
    auto* owner = GameObject::create("Owner")->addComponent<Waiter>();
    // Queued first but due last, so the expected order must come from the steps and not from the
    // order of the requests.
    callAfterFixedDelay(0.06, [&ran] { ran.push_back("third " + std::to_string(fixedStepsRun())); });
    // Due on the same step as "first", which must still run after this one throws.
    callAfterFixedDelay(0.02, [] { throw std::runtime_error("broken call"); });
    callAfterFixedDelay(0.02, [&ran] { ran.push_back("first " + std::to_string(fixedStepsRun())); });
    const FixedCallId cancelled = callAfterFixedDelay(0.04, [&ran] { ran.push_back("cancelled"); });
    // The owner is destroyed before step 2, so its alive check has to drop this call.
    callAfterFixedDelay(
        0.04, [&ran] { ran.push_back("owned"); }, owner->aliveCheck());
    callAfterFixedDelay(0.04, [&ran] {
        ran.push_back("second " + std::to_string(fixedStepsRun()));
        // Made while the calls run: counted from this step.
        callAfterFixedDelay(0.0, [&ran] { ran.push_back("nested " + std::to_string(fixedStepsRun())); });
    });
    // Only the addresses matter: they are two distinct scopes for calls that share the name "End".
    int scopeA = 0;
    int scopeB = 0;
    callAfterFixedDelay(
        0.02, [&ran] { ran.push_back("named in A"); }, DelayedCallOptions().named("End").inScope(&scopeA));
    callAfterFixedDelay(
        0.02, [&ran] { ran.push_back("named in B"); }, DelayedCallOptions().named("End").inScope(&scopeB));
    // Eight calls are waiting, including the one that will throw; the nested call does not exist
    // yet.
    EXPECT_EQ(pendingFixedCalls(), 8u);
    // The scope limits the match, so the call of the same name in scope B still runs.
    EXPECT_EQ(cancelFixedCallsByName("End", &scopeA), 1);
    EXPECT_EQ(cancelFixedCallsByName("Other"), 0);
    EXPECT_TRUE(cancelFixedCall(cancelled));
    EXPECT_FALSE(cancelFixedCall(cancelled));
    EXPECT_FALSE(cancelFixedCall({}));
    destroyImmediate(&owner->gameObject());
    // These frames cover about 0.1 seconds, enough for step 3, where the nested call made in step
    // 2 runs after "third".
    engine.runFrames(3, 1.0 / 30.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "named in B", "second 2", "third 3", "nested 3"}));
    EXPECT_TRUE(capture.contains("broken call"));
    EXPECT_EQ(pendingFixedCalls(), 0u);
}

TEST(FixedStepDelay, CallsNeedARunningEngineAndGoWithIt) {
    // No engine exists yet, so the call is refused with an invalid id.
    EXPECT_FALSE(callAfterFixedDelay(0.0, [] {}).valid());
    // The pending call holds a copy of this pointer, so the use count shows whether the call is
    // still stored: 2 while it waits, 1 once it is freed.
    auto held = std::make_shared<int>(0);
    {
        Engine engine;
        EXPECT_FALSE(callAfterFixedDelay(0.0, nullptr).valid());
        EXPECT_TRUE(callAfterFixedDelay(1.0, [held] { ++*held; }).valid());
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1) << "the engine's end frees its pending calls";
    Engine next;
    // 60 frames of 0.02 make 1.2 seconds, past the old call's delay of 1.0, so a call carried over
    // to the new engine would have run.
    next.runFrames(60, 0.02);
    EXPECT_EQ(*held, 0);
    EXPECT_EQ(pendingFixedCalls(), 0u);
}

TEST(FixedStepDelay, CallsHoldWhileTimeScaleIsZero) {
    Engine engine;
    int ran = 0;
    callAfterFixedDelay(0.0, [&ran] { ++ran; });
    engine.clock().timeScale = 0.0f;
    engine.runFrames(10, 1.0 / 60.0);
    EXPECT_EQ(ran, 0);
    engine.clock().timeScale = 1.0f;
    // A single step is enough: the time spent at scale 0 neither used up the wait nor lengthened
    // it.
    engine.runFrames(1, 1.0 / 50.0);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
