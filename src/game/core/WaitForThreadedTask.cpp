// The threaded wait's job on the worker pool: runs the task, logs a failure, and always clears the mark.
#include "game/core/WaitForThreadedTask.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/tasks/WorkerPool.h"

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, ThreadPriority /*priority*/, Started)
    : state_(std::make_shared<State>()),
      done_([state = state_] { return !state->isRunning.load(std::memory_order_acquire); }),
      wait_(engine::waitUntil(done_)) {
    engine::Scheduler::current().workers().post([state = state_, task = std::move(task)] {
        try {
            if (task) task();
        } catch (const std::exception& e) {
            engine::log::error("WaitForThreadedTask: the task failed: {}", e.what());
        } catch (...) {
            engine::log::error("WaitForThreadedTask: the task failed: unknown exception");
        }
        state->isRunning.store(false, std::memory_order_release);
    });
}
