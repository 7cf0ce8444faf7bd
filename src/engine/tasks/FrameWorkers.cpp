// Chunks handed out by one counter to the caller and the helpers; the caller waits for the last one.
#include "engine/tasks/FrameWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/tasks/WorkerPool.h"

namespace engine {
namespace {

constexpr size_t kMostByDefault = 4;
// Chunks per taking part thread: enough that one slow chunk does not hold the others up.
constexpr size_t kChunksPerThread = 4;

thread_local bool runningChunks = false;

}  // namespace

// Shared with the helpers' jobs, which may start after the last chunk is done: they then find no chunk and
// never touch `chunk`, which lives on the caller's stack.
struct FrameWorkers::Batch {
    const std::function<void(size_t)>* chunk = nullptr;
    size_t chunks = 0;
    std::atomic<size_t> next{0};
    std::atomic<size_t> unfinished{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::exception_ptr error;
    size_t errorChunk = std::numeric_limits<size_t>::max();

    void work() {
        const bool outer = runningChunks;
        runningChunks = true;
        for (size_t at = next.fetch_add(1); at < chunks; at = next.fetch_add(1)) {
            try {
                (*chunk)(at);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (at < errorChunk) {
                    errorChunk = at;
                    error = std::current_exception();
                }
            }
            if (unfinished.fetch_sub(1) == 1) {
                std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
        runningChunks = outer;
    }
};

size_t FrameWorkers::defaultCount() {
    const size_t machine = std::thread::hardware_concurrency();
    return std::clamp<size_t>(machine, 1, kMostByDefault);
}

FrameWorkers::FrameWorkers(size_t count) : count_(std::max<size_t>(count, 1)) {
    if (count_ > 1) helpers_ = std::make_unique<WorkerPool>(count_ - 1);
}

FrameWorkers::~FrameWorkers() = default;

size_t FrameWorkers::chunksFor(size_t items, size_t minimum) const {
    if (items == 0) return 0;
    const size_t most = (items + std::max<size_t>(minimum, 1) - 1) / std::max<size_t>(minimum, 1);
    return std::clamp<size_t>(count_ * kChunksPerThread, 1, most);
}

void FrameWorkers::run(size_t chunks, const std::function<void(size_t chunk)>& chunk) {
    if (chunks == 0) return;
    if (!helpers_ || chunks == 1 || runningChunks) {
        for (size_t at = 0; at < chunks; ++at)
            chunk(at);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->chunk = &chunk;
    batch->chunks = chunks;
    batch->unfinished.store(chunks);
    const size_t helping = std::min(count_ - 1, chunks - 1);
    for (size_t i = 0; i < helping; ++i)
        helpers_->post([batch] { batch->work(); });
    batch->work();
    std::unique_lock lock(batch->mutex);
    batch->finished.wait(lock, [&] { return batch->unfinished.load() == 0; });
    if (batch->error) std::rethrow_exception(batch->error);
}

ChunkRange chunkRange(size_t items, size_t chunks, size_t chunk) {
    if (chunks == 0 || chunk >= chunks) return {items, items};
    const size_t base = items / chunks;
    const size_t extra = items % chunks;
    const size_t begin = chunk * base + std::min(chunk, extra);
    return {begin, begin + base + (chunk < extra ? 1 : 0)};
}

}  // namespace engine
