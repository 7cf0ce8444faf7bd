// The worker pool: jobs run off the calling thread, futures carry results and errors, destruction joins.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/log/Log.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {
namespace {

// Gives jobs to a WorkerPool and checks where they run, how results and errors come back and what
// shutdown does. Jobs passed to post have no future, so those tests end the pool's scope first:
// its destructor joins the threads, and only then are the counters read. Jobs passed to submit are
// awaited through their futures.
TEST(WorkerPool, DestructionRunsEveryQueuedJobThenJoins) {
    std::atomic<int> ran{0};
    std::mutex idsMutex;
    std::set<std::thread::id> ids;
    {
        WorkerPool pool(3);
        EXPECT_EQ(pool.threadCount(), 3u);
        for (int i = 0; i < 2000; ++i) {
            pool.post([&] {
                {
                    std::lock_guard lock(idsMutex);
                    ids.insert(std::this_thread::get_id());
                }
                ++ran;
            });
        }
    }
    EXPECT_EQ(ran.load(), 2000);
    EXPECT_EQ(ids.count(std::this_thread::get_id()), 0u);
    // An upper bound, since nothing guarantees that each of the three threads gets a job.
    EXPECT_LE(ids.size(), 3u);
}

TEST(WorkerPool, JobsPostedByJobsDuringShutdownStillRun) {
    std::atomic<int> ran{0};
    {
        WorkerPool pool(1);
        pool.post([&] {
            // With a single worker this job cannot start before the outer one ends, by which time
            // the destructor may already be running.
            pool.post([&] { ++ran; });
            ++ran;
        });
    }
    EXPECT_EQ(ran.load(), 2);
}

TEST(WorkerPool, SubmitReturnsTheResultOrTheException) {
    WorkerPool pool(2);
    auto value = pool.submit([] { return 6 * 7; });
    auto failure = pool.submit([]() -> int { throw std::runtime_error("parse error"); });
    // The unique_ptr makes the closure move-only, so submit must not need to copy it.
    auto moveOnly = pool.submit([p = std::make_unique<int>(5)] { return *p; });
    EXPECT_EQ(value.get(), 42);
    EXPECT_THROW(failure.get(), std::runtime_error);
    EXPECT_EQ(moveOnly.get(), 5);
}

TEST(WorkerPool, ThrowingJobIsLoggedAndTheWorkerGoesOn) {
    log::setStderrEnabled(false);
    log::Capture capture;
    std::atomic<int> ran{0};
    {
        WorkerPool pool(1);
        pool.post([] { throw std::runtime_error("sender failed"); });
        // Runs on the same single thread, so it counts only if that thread survived the exception
        // before it.
        pool.post([&] { ++ran; });
    }
    log::setStderrEnabled(true);
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(capture.contains("Worker job failed: sender failed"));
}

TEST(WorkerPool, ZeroThreadsMeansOne) {
    WorkerPool pool(0);
    EXPECT_EQ(pool.threadCount(), 1u);
    EXPECT_EQ(pool.submit([] { return 1; }).get(), 1);
}

}  // namespace
}  // namespace engine
