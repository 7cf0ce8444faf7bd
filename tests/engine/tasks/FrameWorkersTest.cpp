// The frame's workers: every chunk runs once, on the caller and the helpers (only the caller with one
// thread), errors come back after every chunk finished, nested runs stay on their thread, and the chunk
// ranges split the items exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/FrameWorkers.h"

namespace engine {
namespace {

// Counts chunk runs, records thread ids and compares chunk boundaries to pin down how FrameWorkers
// divides a frame's work. Each test builds its own workers, hands run() a lambda and reads the
// results after run() returns, so the checks rely on run() blocking until its chunks are done.
// What several threads may touch inside a lambda is atomic or behind a mutex. The last test starts
// no chunks and checks only the arithmetic of chunkRange and chunksFor.
TEST(FrameWorkers, EveryChunkRunsOnceWhateverTheThreadCount) {
    for (size_t threads : {size_t{0}, size_t{1}, size_t{2}, size_t{4}}) {
        FrameWorkers workers(threads);
        EXPECT_EQ(workers.count(), std::max<size_t>(threads, 1));
        for (int round = 0; round < 50; ++round) {
            constexpr size_t kChunks = 37;
            // One atomic counter per chunk: a chunk handed to two threads at once then shows as 2
            // instead of a lost increment.
            std::vector<std::atomic<int>> runs(kChunks);
            workers.run(kChunks, [&](size_t chunk) { ++runs[chunk]; });
            for (size_t chunk = 0; chunk < kChunks; ++chunk)
                ASSERT_EQ(runs[chunk].load(), 1) << threads << " threads, chunk " << chunk;
        }
    }
}

TEST(FrameWorkers, OneThreadRunsEverythingOnTheCallerInOrderAndSeveralShareTheWork) {
    const std::thread::id caller = std::this_thread::get_id();
    {
        FrameWorkers alone(1);
        // A plain vector is enough here, because one thread means the caller runs the chunks
        // itself, one after another.
        std::vector<size_t> order;
        alone.run(8, [&](size_t chunk) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            order.push_back(chunk);
        });
        EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
    FrameWorkers shared(4);
    std::mutex mutex;
    std::set<std::thread::id> seen;
    // Chunks long enough that the helpers wake before the caller has done them all.
    for (int round = 0; round < 20 && seen.size() < 2; ++round)
        shared.run(16, [&](size_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard lock(mutex);
            seen.insert(std::this_thread::get_id());
        });
    // The caller takes chunks too and is one of the four, so at least one helper joined in and the
    // upper bound is 4, not 5.
    EXPECT_GE(seen.size(), 2u);
    EXPECT_LE(seen.size(), 4u);
}

TEST(FrameWorkers, TheLowestThrowingChunksErrorComesBackAfterEveryChunkFinished) {
    FrameWorkers workers(4);
    std::atomic<int> finished{0};
    try {
        workers.run(24, [&](size_t chunk) {
            // Chunk 17 may throw first in real time, yet the error kept is chosen by chunk index,
            // so the result does not depend on thread timing.
            if (chunk == 5 || chunk == 17) throw std::runtime_error("chunk " + std::to_string(chunk));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++finished;
        });
        FAIL() << "the error was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "chunk 5");
    }
    // 24 chunks less the two that throw: an error does not cancel the chunks still to come.
    EXPECT_EQ(finished.load(), 22);
    // The workers go on after an error.
    std::atomic<int> later{0};
    workers.run(8, [&](size_t) { ++later; });
    EXPECT_EQ(later.load(), 8);
}

TEST(FrameWorkers, ARunInsideAChunkRunsOnThatChunksThread) {
    FrameWorkers workers(3);
    std::atomic<int> inner{0};
    std::atomic<int> elsewhere{0};
    workers.run(6, [&](size_t) {
        const std::thread::id outer = std::this_thread::get_id();
        workers.run(4, [&](size_t) {
            ++inner;
            if (std::this_thread::get_id() != outer) ++elsewhere;
        });
    });
    // Six outer chunks times four inner ones.
    EXPECT_EQ(inner.load(), 24);
    EXPECT_EQ(elsewhere.load(), 0);
}

TEST(FrameWorkers, ChunkRangesSplitTheItemsExactlyInOrder) {
    struct Case {
        size_t items;
        size_t chunks;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {10, 3}, {7, 7}, {1000, 16}, {5, 8}};
    for (const Case& c : cases) {
        size_t next = 0;
        for (size_t chunk = 0; chunk < c.chunks; ++chunk) {
            const ChunkRange range = chunkRange(c.items, c.chunks, chunk);
            EXPECT_EQ(range.begin, next) << c.items << " in " << c.chunks;
            EXPECT_GE(range.end, range.begin);
            // With 10 items in 3 chunks no chunk may exceed 10 / 3 + 1 = 4 items; with 5 in 8 the
            // limit is 1, so some ranges are empty.
            EXPECT_LE(range.end - range.begin, c.items / c.chunks + 1);
            next = range.end;
        }
        EXPECT_EQ(next, c.items) << c.items << " in " << c.chunks;
    }
    FrameWorkers four(4);
    EXPECT_EQ(four.chunksFor(0, 32), 0u);
    EXPECT_EQ(four.chunksFor(10, 32), 1u);
    EXPECT_EQ(four.chunksFor(100, 32), 4u);
    // The figures fit items / 32 rounded up and capped at four chunks per thread: 100 gives 4,
    // while 100000 stops at 16 with four threads and at 4 with one.
    EXPECT_EQ(four.chunksFor(100000, 32), 16u);
    FrameWorkers one(1);
    EXPECT_EQ(one.chunksFor(100000, 32), 4u);
}

}  // namespace
}  // namespace engine
