// Delayed calls, frame passes, the main-thread queue and spawned tasks of the scheduler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

Task<int> answerLater(CompletionSource<int> source) {
    co_await nextFrame();
    int v = co_await source.task();
    int w = co_await runOnWorker([] { return 2; });
    co_await delay(0.5);
    co_return v + w;
}

Task<void> chain(CompletionSource<int> source, std::vector<int>& out) {
    out.push_back(co_await answerLater(source));
}

TEST(Scheduler, Smoke) {
    Scheduler s(1);
    Scheduler::Scope scope(s);
    CompletionSource<int> source;
    std::vector<int> out;
    spawn(chain(source, out));
    EXPECT_TRUE(source.setResult(40));
    EXPECT_FALSE(source.setResult(1));
    for (int f = 1; f < 100 && out.empty(); ++f) {
        s.runFrame(f * 0.1, f * 0.1, static_cast<uint64_t>(f));
        if (f == 1) {
            ASSERT_TRUE(s.waitForMainThreadWork(std::chrono::seconds(30)));
        }
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], 42);
}

}  // namespace
}  // namespace engine
