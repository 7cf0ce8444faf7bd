// Tasks and their awaitables: chains across delays, workers and completion sources; frames and conditions.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace {

using testing::FrameDriver;
using testing::FrameGuard;
using testing::Trace;

// Drives coroutine tasks through a FrameDriver, one d.step() per game frame, and checks in which
// frame and on which thread each part runs. spawn and RoutineSet::start run a task up to its first
// real wait at once; later parts resume inside a step. After runOnWorker a test calls
// waitForWorker first, so that the result is already queued for the main thread when the next step
// delivers it. Tasks report through references to locals of the test, which must outlive them.
void waitForWorker(FrameDriver& d) {
    // ASSERT_TRUE returns only from this helper, so after a timeout the calling test is marked
    // failed but still runs its remaining lines.
    ASSERT_TRUE(d.scheduler.waitForMainThreadWork(std::chrono::seconds(10)));
}

// The reference parameters stay references in the coroutine frame, so the caller's objects must
// live until the task ends. Its three waits resume from different sources: game time, a worker
// thread and a completion source.
Task<int> loadReward(CompletionSource<int>& server, Trace& trace, std::thread::id& workerThread) {
    trace.mark("start");
    co_await delay(0.25);
    trace.mark("after delay");
    // The lambda writes workerThread on the worker, and the test reads it only after the result
    // has come back to the main thread.
    const int parsed = co_await runOnWorker([&workerThread] {
        workerThread = std::this_thread::get_id();
        return 20;
    });
    trace.mark("after worker");
    const int granted = co_await server.task();
    trace.mark("after source");
    co_return parsed + granted;
}

Task<void> rewardFlow(CompletionSource<int>& server, Trace& trace, std::thread::id& workerThread,
                      int& total) {
    // Nothing suspends between the child's co_return and the next mark, so "after source" and
    // "done" fall in the same frame.
    total = co_await loadReward(server, trace, workerThread);
    trace.mark("done");
}

TEST(Task, ChainResumesOnlyOnTheMainThreadInFrameOrder) {
    FrameDriver d;
    Trace trace(d);
    CompletionSource<int> server;
    std::thread::id workerThread;
    int total = 0;
    spawn(rewardFlow(server, trace, workerThread, total));  // frame 0: the first step runs at once

    d.steps(2);  // game time 0.25: the delay ends in frame 2 and the work goes to a worker
    waitForWorker(d);
    d.step();  // frame 3: the worker's result arrives; now waiting for the server
    // Frame 4 has nothing to deliver: the task stays suspended while the source has no result.
    d.step();
    // The first completion wins, so 99 and the later exception are refused. Completing from
    // another thread does not resume the task there; total stays 0 until the next step, then
    // becomes 20 + 22 = 42.
    std::thread replier([&] {
        EXPECT_TRUE(server.setResult(22));
        EXPECT_FALSE(server.setResult(99));
    });
    replier.join();
    EXPECT_FALSE(server.setException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(total, 0);
    d.step();  // frame 5

    EXPECT_EQ(total, 42);
    EXPECT_EQ(trace.labels(),
              (std::vector<std::string>{"start", "after delay", "after worker", "after source", "done"}));
    const std::vector<uint64_t> frames{0, 2, 3, 5, 5};
    for (size_t i = 0; i < trace.marks.size(); ++i) {
        EXPECT_EQ(trace.marks[i].frame, frames[i]) << trace.marks[i].label;
        EXPECT_EQ(trace.marks[i].thread, std::this_thread::get_id()) << trace.marks[i].label;
    }
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_EQ(d.scheduler.activeTasks(), 0u);
}

TEST(Task, ExceptionsTravelUpTheChainAndCanBeCaught) {
    FrameDriver d;
    std::vector<std::string> caught;
    // The vector is a parameter, not a capture: parameters live in the coroutine frame, while
    // captures would die with the temporary lambda at the end of this statement.
    spawn([](std::vector<std::string>& out) -> Task<void> {
        try {
            co_await []() -> Task<int> {
                co_await nextFrame();
                throw std::runtime_error("child failed");
            }();
        } catch (const std::runtime_error& e) {
            out.push_back(e.what());
        }
        try {
            co_await runOnWorker([]() -> int { throw std::runtime_error("worker failed"); });
        } catch (const std::runtime_error& e) {
            out.push_back(e.what());
        }
        try {
            co_await waitUntil([]() -> bool { throw std::runtime_error("condition failed"); });
        } catch (const std::runtime_error& e) {
            out.push_back(e.what());
        }
    }(caught));
    d.step();
    waitForWorker(d);
    // This one step rethrows the worker's error and then also evaluates the throwing condition,
    // because neither catch block waits for a frame.
    d.step();
    EXPECT_EQ(caught, (std::vector<std::string>{"child failed", "worker failed", "condition failed"}));
}

TEST(Task, AwaitingAFinishedOrVoidTaskDoesNotSuspend) {
    FrameDriver d;
    int value = 0;
    spawn([](int& out) -> Task<void> {
        Task<int> seven = []() -> Task<int> { co_return 7; }();
        out = co_await seven;
        co_await []() -> Task<void> { co_return; }();
        out += 1;
    }(value));
    // No step was made, so 7 + 1 = 8 shows that both awaits finished inside spawn.
    EXPECT_EQ(value, 8);
}

TEST(Task, NextFrameEndOfFrameAndConditionsResumeAtTheirPointsOfTheFrame) {
    FrameDriver d;
    Trace trace(d);
    bool gate = false;
    spawn([](Trace& t, bool& open) -> Task<void> {
        co_await endOfFrame();
        t.mark("end of frame");
        co_await nextFrame();
        t.mark("next frame");
        co_await waitUntil([&open] { return open; });
        t.mark("gate open");
        co_await waitUntil([] { return true; });
        t.mark("already true");
    }(trace, gate));
    d.step();
    d.step();
    d.steps(2);
    EXPECT_EQ(trace.labels(), (std::vector<std::string>{"end of frame", "next frame"}));
    // The callback opens the gate during frame 5, and the waiting condition sees it in that same
    // frame. The next waitUntil is already true, so both labels appear after one step.
    d.step(0.125, [&] { gate = true; });
    EXPECT_EQ(trace.labels(),
              (std::vector<std::string>{"end of frame", "next frame", "gate open", "already true"}));
    EXPECT_EQ(trace.marks[0].frame, 1u);
    EXPECT_EQ(trace.marks[1].frame, 2u);
    EXPECT_EQ(trace.marks[2].frame, 5u);
}

TEST(Task, AwaitOutsideAScheduledRootIsAnError) {
    // A task driven by hand (not spawned, not a routine) has no scheduler to wait on.
    Task<void> orphan = []() -> Task<void> { co_await nextFrame(); }();
    // release() hands over ownership of the coroutine, hence the explicit destroy() at the end.
    auto handle = orphan.release();
    // The failed await ends the body instead of suspending it, and the exception is kept in the
    // promise rather than thrown out of resume().
    handle.resume();
    ASSERT_TRUE(handle.done());
    EXPECT_TRUE(handle.promise().error != nullptr);
    handle.destroy();
}

TEST(Task, WorkerResultForAStoppedTaskIsDropped) {
    FrameDriver d;
    RoutineSet routines;
    int destroyed = 0;
    bool resumed = false;
    // Holds the worker inside its job, so that stop() surely comes before the result.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const RoutineId id =
        routines.start([](int& counter, bool& out, std::shared_future<void> go) -> Task<void> {
            // The guard lives in the coroutine frame, so its count shows when the frame is
            // destroyed.
            FrameGuard guard(counter);
            // Captured by value because the job outlives the coroutine frame that holds go.
            auto work = [go] { go.wait(); };
            co_await runOnWorker(work);
            out = true;
        }(destroyed, resumed, released));
    EXPECT_TRUE(routines.stop(id));
    EXPECT_EQ(destroyed, 1);  // freed while the worker still runs
    // Must come before waitForWorker, which would otherwise wait for a job that cannot end.
    release.set_value();
    waitForWorker(d);
    d.steps(2);
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace engine
