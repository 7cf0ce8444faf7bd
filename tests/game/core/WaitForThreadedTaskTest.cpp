// The threaded wait: work on a worker thread, the routine held until it returns, a throwing task reported
// as finished, and a routine stopped while its work still runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/Awaitables.h"
#include "game/core/WaitForThreadedTask.h"

namespace {

constexpr double kWaitFrame = 1.0 / 60.0;

// Holds a task on its worker until the test opens it; opens on destruction so no worker is left blocked.
class Gate {
public:
    Gate() : opened_(promise_.get_future().share()) {}
    ~Gate() { open(); }
    void open() {
        if (!open_.exchange(true)) promise_.set_value();
    }
    void wait() const { opened_.wait(); }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_;
    std::atomic<bool> open_{false};
};

// A component whose routine runs `job` through the threaded wait.
struct Waiter : engine::Component {
    const WaitForThreadedTask* wait = nullptr;
    bool resumed = false;

    void begin(std::function<void()> job) {
        startRoutine([](Waiter& self, std::function<void()> work) -> engine::Task<void> {
            WaitForThreadedTask threaded(work, ThreadPriority::Normal);
            self.wait = &threaded;
            co_await threaded;
            self.wait = nullptr;
            self.resumed = true;
        }(*this, std::move(job)));
    }
};

class WaitForThreadedTaskTest : public ::testing::Test {
protected:
    // Steps frames until the routine has resumed; the worker needs real time, not frames.
    bool stepUntilResumed(const Waiter& routine) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!routine.resumed && std::chrono::steady_clock::now() < deadline) {
            engine.step(kWaitFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return routine.resumed;
    }

    engine::Engine engine;
    Waiter* waiter = engine::GameObject::create("Waiter")->addComponent<Waiter>();
};

TEST_F(WaitForThreadedTaskTest, TheRoutineWaitsUntilTheWorkReturns) {
    Gate gate;
    std::atomic<bool> ranOnMain{true};
    const std::thread::id main = std::this_thread::get_id();
    waiter->begin([&] {
        ranOnMain = std::this_thread::get_id() == main;
        gate.wait();
    });
    ASSERT_NE(waiter->wait, nullptr);
    engine.runFrames(10, kWaitFrame);
    EXPECT_TRUE(waiter->wait->isRunning());
    EXPECT_TRUE(waiter->wait->keepWaiting());
    EXPECT_FALSE(waiter->resumed);
    gate.open();
    ASSERT_TRUE(stepUntilResumed(*waiter));
    EXPECT_FALSE(ranOnMain);
}

TEST_F(WaitForThreadedTaskTest, AThrowingTaskIsReportedAsFinished) {
    engine::log::Capture log;
    waiter->begin([] { throw std::runtime_error("bad reply"); });
    ASSERT_TRUE(stepUntilResumed(*waiter));
    EXPECT_TRUE(log.contains("WaitForThreadedTask: the task failed: bad reply"));
    // The worker goes on with later work.
    auto* next = engine::GameObject::create("Next")->addComponent<Waiter>();
    std::atomic<int> runs{0};
    next->begin([&] { ++runs; });
    ASSERT_TRUE(stepUntilResumed(*next));
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitForThreadedTaskTest, WorkThatIsDoneBeforeTheAwaitCostsNoFrame) {
    bool resumed = false;
    engine::spawn([](bool& done) -> engine::Task<void> {
        std::atomic<bool> ran{false};
        std::function<void()> work = [&ran] { ran = true; };
        WaitForThreadedTask wait(work);
        while (wait.isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        co_await wait;
        done = ran;
    }(resumed));
    EXPECT_TRUE(resumed);
}

TEST_F(WaitForThreadedTaskTest, AnUnnamedWaitCanBeAwaited) {
    // The form callers write: the wait is a temporary of the co_await itself.
    auto result = std::make_shared<std::atomic<int>>(0);
    waiter->startRoutine([](Waiter& self, std::shared_ptr<std::atomic<int>> out) -> engine::Task<void> {
        std::function<void()> work = [out] { *out = 42; };
        co_await WaitForThreadedTask(work, ThreadPriority::BelowNormal);
        self.resumed = true;
    }(*waiter, result));
    ASSERT_TRUE(stepUntilResumed(*waiter));
    EXPECT_EQ(*result, 42);
}

TEST_F(WaitForThreadedTaskTest, AStoppedRoutineLeavesItsWorkToFinishAlone) {
    Gate gate;
    std::atomic<bool> finished{false};
    waiter->begin([&] {
        gate.wait();
        finished = true;
    });
    engine.step(kWaitFrame);
    engine::destroy(&waiter->gameObject());
    engine.step(kWaitFrame);
    gate.open();
    // The engine joins its workers at shutdown; until then the job only touches what it owns.
    while (!finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.runFrames(3, kWaitFrame);
}

}  // namespace
