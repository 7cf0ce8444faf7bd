// The threads that share the frame's independent work: the calling (main) thread and a few helpers. Work
// comes as numbered chunks; each chunk writes only its own results, which the caller merges by chunk number,
// so what comes out does not depend on how many threads ran it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class WorkerPool;

class FrameWorkers {
public:
    // Threads taking part when the engine is given no count: the machine's, at most 4.
    static size_t defaultCount();

    // `count` threads take part, the caller included: 0 or 1 runs every chunk on the calling thread.
    explicit FrameWorkers(size_t count);
    // Joins the helpers.
    ~FrameWorkers();
    FrameWorkers(const FrameWorkers&) = delete;
    FrameWorkers& operator=(const FrameWorkers&) = delete;

    size_t count() const { return count_; }

    // Runs chunk(0) .. chunk(chunks - 1), each once, on the caller and the helpers; returns when all are
    // done. An exception escaping a chunk is rethrown here once every chunk has finished (the lowest
    // chunk's when several throw). Chunks must not call main-thread-only code (object lookups, logging,
    // callbacks) nor run chunks themselves; a nested call runs its chunks on the calling thread.
    void run(size_t chunks, const std::function<void(size_t chunk)>& chunk);

    // The number of chunks for `items` items in chunks of at least `minimum` each, a few per thread.
    size_t chunksFor(size_t items, size_t minimum) const;

private:
    struct Batch;

    size_t count_;
    std::unique_ptr<WorkerPool> helpers_;
};

// The chunk's share [begin, end) of `items` items cut into `chunks` near-equal chunks.
struct ChunkRange {
    size_t begin = 0;
    size_t end = 0;
};
ChunkRange chunkRange(size_t items, size_t chunks, size_t chunk);

}  // namespace engine
