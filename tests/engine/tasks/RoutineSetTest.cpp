// Routines of one owner: the first step at once, stopping one or all, self-stops and stops mid-pass.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/RoutineSet.h"

namespace engine {
namespace {

using testing::FrameDriver;
using testing::FrameGuard;

// Starts coroutines in a RoutineSet, steps a FrameDriver and checks when each routine advances,
// stops and is freed. A routine's first step runs inside start(), and later steps come from the
// scheduler pass of each frame. The driver is declared before the set in each test, because
// start() needs the driver's scheduler scope, and so the set is destroyed first. A FrameGuard
// local in the coroutine counts the freeing of its frame, and counters or traces passed by
// reference show which steps ran.
Task<void> countFrames(int& steps, int& destroyed) {
    FrameGuard guard(destroyed);
    for (;;) {
        ++steps;
        co_await nextFrame();
    }
}

TEST(RoutineSet, FirstStepRunsAtOnce) {
    FrameDriver d;
    RoutineSet routines;
    int steps = 0;
    int destroyed = 0;
    const RoutineId id = routines.start(countFrames(steps, destroyed));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(routines.running(), 1u);
    EXPECT_TRUE(routines.isRunning(id));
    d.steps(2);
    // One step inside start() and one in each of the two frames.
    EXPECT_EQ(steps, 3);
}

TEST(RoutineSet, RoutineThatFinishesInItsFirstStepIsNotRunning) {
    FrameDriver d;
    RoutineSet routines;
    bool ran = false;
    // The lambda takes its state as a parameter, not a capture: a coroutine frame copies
    // parameters, but captures live in the closure, a temporary that is gone once this statement
    // ends.
    const RoutineId id = routines.start([](bool& out) -> Task<void> {
        out = true;
        co_return;
    }(ran));
    EXPECT_TRUE(ran);
    EXPECT_EQ(routines.running(), 0u);
    EXPECT_FALSE(routines.stop(id));
    // An empty task is refused with id 0, the value that a started routine's id is checked against
    // above.
    EXPECT_EQ(routines.start(Task<void>{}), 0u);
}

TEST(RoutineSet, StoppedRoutineIsDestroyedWhereItIsSuspendedAndNeverResumed) {
    FrameDriver d;
    RoutineSet routines;
    int steps = 0;
    int destroyed = 0;
    const RoutineId id = routines.start(countFrames(steps, destroyed));
    d.step();
    EXPECT_TRUE(routines.stop(id));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(routines.stop(id));
    EXPECT_FALSE(routines.isRunning(id));
    d.steps(3);
    // The first step plus the one of the single frame before the stop.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(d.scheduler.activeTasks(), 0u);
}

TEST(RoutineSet, StopAllDestroysEverySuspendedRoutineAndTheTasksItAwaits) {
    FrameDriver d;
    RoutineSet routines;
    CompletionSource<int> reply;
    int destroyed = 0;
    int resumed = 0;
    // The source is taken by value, so the child's frame holds its own copy for as long as it
    // waits.
    auto child = [](int& counter, CompletionSource<int> source) -> Task<int> {
        FrameGuard guard(counter);
        co_return co_await source.task();
    };
    routines.start([](int& counter, int& after) -> Task<void> {
        FrameGuard guard(counter);
        co_await delay(5.0);
        ++after;
    }(destroyed, resumed));
    routines.start([](int& counter, int& after) -> Task<void> {
        FrameGuard guard(counter);
        co_await waitUntil([] { return false; });
        ++after;
    }(destroyed, resumed));
    // By the end of the first frame this routine is past endOfFrame() and waits on the real-time
    // delay, so the stop hits it at its second wait.
    routines.start([](int& counter, int& after) -> Task<void> {
        FrameGuard guard(counter);
        co_await endOfFrame();
        co_await delay(1.0, TimeKind::Real);
        ++after;
    }(destroyed, resumed));
    // The awaited task is a parameter and so belongs to the outer frame; destroying that frame
    // frees the child with it.
    routines.start([](int& counter, int& after, Task<int> awaited) -> Task<void> {
        FrameGuard guard(counter);
        after += co_await awaited;
    }(destroyed, resumed, child(destroyed, reply)));
    d.step();
    EXPECT_EQ(routines.running(), 4u);

    routines.stopAll();
    EXPECT_EQ(destroyed, 5);  // four routines and the child task
    EXPECT_EQ(routines.running(), 0u);
    EXPECT_EQ(d.scheduler.activeTasks(), 0u);
    // The result is still accepted although the task that awaited it is gone.
    EXPECT_TRUE(reply.setResult(1));
    // 6.25 s, past both the 5 s game delay and the 1 s real one, so a wake left behind would show
    // in resumed.
    d.steps(50);
    EXPECT_EQ(resumed, 0);
}

TEST(RoutineSet, DestroyingTheSetStopsItsRoutines) {
    FrameDriver d;
    int steps = 0;
    int destroyed = 0;
    {
        RoutineSet routines;
        routines.start(countFrames(steps, destroyed));
        routines.start(countFrames(steps, destroyed));
    }
    EXPECT_EQ(destroyed, 2);
    d.steps(2);
    // Only the two first steps ran, none after the set was gone.
    EXPECT_EQ(steps, 2);
}

TEST(RoutineSet, RoutineStoppingItselfEndsAtItsNextSuspension) {
    FrameDriver d;
    RoutineSet routines;
    int destroyed = 0;
    std::vector<std::string> trace;
    routines.start([](RoutineSet& own, int& counter, std::vector<std::string>& out) -> Task<void> {
        FrameGuard guard(counter);
        co_await nextFrame();
        // The coroutine is executing here, so its frame cannot be destroyed yet; it runs on to the
        // next co_await and is freed there.
        own.stopAll();  // the component disables itself from inside its routine
        out.push_back("rest of the step");
        co_await nextFrame();
        out.push_back("never");
    }(routines, destroyed, trace));
    d.step();
    EXPECT_EQ(trace, std::vector<std::string>{"rest of the step"});
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(routines.running(), 0u);
    d.steps(2);
    EXPECT_EQ(trace.size(), 1u);
}

TEST(RoutineSet, RoutineStoppedFromItsOwnConditionIsFreedSafely) {
    FrameDriver d;
    RoutineSet routines;
    int destroyed = 0;
    bool resumed = false;
    routines.start([](RoutineSet& own, int& counter, bool& out) -> Task<void> {
        FrameGuard guard(counter);
        int polls = 0;
        co_await waitUntil([&] {
            // The condition still reads polls after the stop, and polls lives in the coroutine
            // frame, so that frame must outlast the call. The first poll comes at the await and
            // the second in frame 1.
            if (++polls == 2) own.stopAll();
            return polls >= 2;
        });
        // Not reached: the stop wins even though the condition returned true.
        out = true;
    }(routines, destroyed, resumed));
    d.steps(3);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 1);
}

TEST(RoutineSet, RoutineStoppedByAnEarlierWakeOfTheSamePassIsNotResumed) {
    FrameDriver d;
    RoutineSet routines;
    int steps = 0;
    int destroyed = 0;
    RoutineId victim = 0;
    // The target is taken by reference because the victim's id is only known after the next
    // start(); it is read in frame 1.
    routines.start([](RoutineSet& own, RoutineId& target) -> Task<void> {
        co_await nextFrame();
        own.stop(target);
    }(routines, victim));
    // Started second, so its wake comes after the stopping routine's in the same pass and must be
    // dropped there.
    victim = routines.start(countFrames(steps, destroyed));
    d.step();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST(RoutineSet, RoutineStartedFromARoutineRunsItsFirstStepInside) {
    FrameDriver d;
    RoutineSet routines;
    std::vector<std::string> trace;
    routines.start([](RoutineSet& own, std::vector<std::string>& out) -> Task<void> {
        co_await nextFrame();
        out.push_back("outer before");
        // start() returns only once the inner routine has reached its first suspension, hence
        // "inner first step" before "outer after".
        own.start([](std::vector<std::string>& o) -> Task<void> {
            o.push_back("inner first step");
            co_await nextFrame();
            o.push_back("inner second step");
        }(out));
        out.push_back("outer after");
    }(routines, trace));
    d.steps(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer before", "inner first step", "outer after",
                                               "inner second step"}));
}

TEST(RoutineSet, ThrowingRoutineIsLoggedAndEnds) {
    log::setStderrEnabled(false);
    log::Capture capture;
    FrameDriver d;
    RoutineSet routines;
    routines.start([]() -> Task<void> {
        // Registered at time 0, so it is due in the first frame at 0.125.
        co_await delay(0.125);
        throw std::runtime_error("spawn failed");
    }());
    d.step();
    // Turned back on before the checks, so that a failing one does not leave later tests silent.
    log::setStderrEnabled(true);
    EXPECT_TRUE(capture.contains("Routine failed: spawn failed"));
    EXPECT_EQ(routines.running(), 0u);
}

}  // namespace
}  // namespace engine
