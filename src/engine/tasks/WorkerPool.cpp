// Worker threads that take jobs from one queue until the pool is destroyed and the queue is empty.
#include "engine/tasks/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

// Callers append jobs under the mutex, and each thread pops the front one and runs it with the
// mutex released, so jobs start in order but may overlap.
WorkerPool::WorkerPool(size_t threadCount) {
    const size_t count = std::max<size_t>(1, threadCount);
    threads_.reserve(count);
    for (size_t i = 0; i < count; ++i)
        threads_.emplace_back([this] { workLoop(); });
}

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a worker could test the flag, miss the notify, then sleep forever and
        // block join().
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::post(std::function<void()> job) {
    if (!job) return;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::workLoop() {
    for (;;) {
        // Scoped to one iteration, so the closure and its captures are destroyed outside the lock
        // before the next wait.
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and every job has run
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // An exception leaving a thread's function would call std::terminate.
        try {
            job();
        } catch (const std::exception& e) {
            log::error("Worker job failed: {}", e.what());
        } catch (...) {
            log::error("Worker job failed: unknown exception");
        }
    }
}

}  // namespace engine
