// Completion sources: the first result wins, several awaiters, exceptions, void results, gone awaiters.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameDriver.h"
#include "engine/tasks/RoutineSet.h"

namespace engine {
namespace {

using testing::FrameDriver;
using testing::FrameGuard;

// Coroutines wait on a source's task, the result is set from outside, and a frame driver is
// stepped to see when they continue. Setting a result only makes waiting coroutines ready: they
// resume in the next step, even if another thread set it. Copies of a source share one result, and
// when the last of them goes without setting it, the waiters get an error instead.
TEST(CompletionSource, FirstResultWinsAndLaterOnesReportFalse) {
    struct Case {
        const char* name;
        bool valueFirst;
    } cases[] = {{"value first", true}, {"exception first", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver d;
        CompletionSource<std::string> source;
        std::string got;
        std::string error;
        // The lambda captures nothing because the closure is a temporary that is gone before the
        // coroutine resumes. Parameters live in the coroutine frame, and the two references name
        // locals that outlast the step.
        spawn([](CompletionSource<std::string> s, std::string& out, std::string& err) -> Task<void> {
            try {
                out = co_await s.task();
            } catch (const std::runtime_error& e) {
                err = e.what();
            }
        }(source, got, error));
        EXPECT_FALSE(source.completed());
        if (c.valueFirst) {
            EXPECT_TRUE(source.setResult("ok"));
        } else {
            EXPECT_TRUE(source.setException(std::make_exception_ptr(std::runtime_error("offline"))));
        }
        EXPECT_FALSE(source.setResult("second"));
        EXPECT_FALSE(source.setException(std::make_exception_ptr(std::runtime_error("second"))));
        // A null exception is refused like the other late results.
        EXPECT_FALSE(source.setException(nullptr));
        EXPECT_TRUE(source.completed());
        EXPECT_TRUE(got.empty() && error.empty());  // resumes at the next frame, not inside setResult
        d.step();
        EXPECT_EQ(got, c.valueFirst ? "ok" : "");
        EXPECT_EQ(error, c.valueFirst ? "" : "offline");
    }
}

TEST(CompletionSource, EveryAwaiterGetsTheResultAndLateAwaitersDoNotWait) {
    FrameDriver d;
    CompletionSource<int> source;
    std::vector<int> got;
    // Taking the source by value gives each coroutine its own copy, and each copy hands out a task
    // for the same result.
    auto awaiter = [](CompletionSource<int> s, std::vector<int>& out) -> Task<void> {
        out.push_back(co_await s.task());
    };
    spawn(awaiter(source, got));
    spawn(awaiter(source, got));
    source.setResult(7);
    d.step();
    spawn(awaiter(source, got));  // already completed: no frame lost
    EXPECT_EQ(got, (std::vector<int>{7, 7, 7}));
}

TEST(CompletionSource, VoidSourceSetFromAnotherThread) {
    FrameDriver d;
    CompletionSource<> done;
    bool resumed = false;
    spawn([](CompletionSource<> s, bool& out) -> Task<void> {
        co_await s.task();
        out = true;
    }(done, resumed));
    // The join puts the result in place before the checks below, yet the coroutine has not moved:
    // it runs in the driver's step, not on the setting thread. The lambda is mutable because
    // setResult changes the captured copy.
    std::thread([done]() mutable { EXPECT_TRUE(done.setResult()); }).join();
    EXPECT_FALSE(done.setResult());
    EXPECT_FALSE(resumed);
    d.step();
    EXPECT_TRUE(resumed);
}

TEST(CompletionSource, ResultForAStoppedAwaiterIsIgnored) {
    FrameDriver d;
    RoutineSet routines;
    CompletionSource<int> source;
    int destroyed = 0;
    bool resumed = false;
    routines.start([](CompletionSource<int> s, int& counter, bool& out) -> Task<void> {
        // The guard lives in the coroutine frame and counts when that frame is destroyed, so a
        // count of 1 shows that stopping freed it at once.
        FrameGuard guard(counter);
        co_await s.task();
        out = true;
    }(source, destroyed, resumed));
    routines.stopAll();
    EXPECT_EQ(destroyed, 1);
    // The source still accepts its first result, although nobody is left to receive it.
    EXPECT_TRUE(source.setResult(3));
    d.steps(2);
    EXPECT_FALSE(resumed);
}

TEST(CompletionSource, AwaitersResumeWithTheAbandonedErrorWhenTheLastProducerGoesWithoutAResult) {
    struct Case {
        const char* name;
        bool dropOnAnotherThread;
    } cases[] = {{"dropped on the main thread", false}, {"dropped on another thread", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver d;
        int freed = 0;
        std::string error;
        Task<int> wait;
        std::function<void(int)> reply;
        {
            CompletionSource<int> source;
            // The task is taken before the source is moved away, since a moved-from source throws
            // when asked for one.
            wait = source.task();
            CompletionSource<int> copy = source;  // copies share the producers
            // When this block ends the copy is gone and the moved-from source holds nothing, so
            // the stored function keeps the only producer.
            reply = [source = std::move(source)](int value) mutable { source.setResult(value); };
        }
        // The coroutine receives the task and not the source. Holding a source would make it a
        // producer too, and the result could never be abandoned while it waits.
        spawn([](Task<int> awaited, int& counter, std::string& out) -> Task<void> {
            FrameGuard guard(counter);
            try {
                (void)co_await awaited;
            } catch (const AbandonedError& e) {
                out = e.what();
            }
        }(std::move(wait), freed, error));
        d.steps(2);
        // Two frames pass without effect because the stored function could still deliver a result.
        EXPECT_EQ(freed, 0);
        if (c.dropOnAnotherThread) {
            // The function is moved into the thread and cleared there, so the last producer goes
            // on that thread.
            std::thread([dropped = std::move(reply)]() mutable { dropped = nullptr; }).join();
        } else {
            reply = nullptr;
        }
        d.steps(2);
        EXPECT_EQ(freed, 1);  // resumed and finished: its frame is freed
        EXPECT_EQ(error, "abandoned: the result's last producer went away without a result");
        EXPECT_EQ(d.scheduler.activeTasks(), 0u);
    }
}

TEST(CompletionSource, AResultBeforeTheLastProducerGoesIsKept) {
    FrameDriver d;
    Task<int> wait;
    {
        CompletionSource<int> source;
        wait = source.task();
        // Set before the block ends, so losing the last producer afterwards does not turn the
        // result into an error.
        source.setResult(4);
    }
    int got = 0;
    spawn([](Task<int> awaited, int& out) -> Task<void> { out = co_await awaited; }(std::move(wait), got));
    d.steps(1);
    EXPECT_EQ(got, 4);
    CompletionSource<int> moved;
    CompletionSource<int> taker = std::move(moved);
    // A moved-from source refuses results and reports itself as not completed.
    EXPECT_FALSE(moved.setResult(1));                    // NOLINT: a moved-from source has nothing to give
    EXPECT_FALSE(moved.completed());                     // NOLINT
    EXPECT_THROW((void)moved.task(), std::logic_error);  // NOLINT
}

}  // namespace
}  // namespace engine
