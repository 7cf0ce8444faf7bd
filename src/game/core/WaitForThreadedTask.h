// A wait for a routine that hands a piece of work to a worker thread and resumes on the main thread once
// the work has returned (or thrown). Used for reply parsing, the analytics sender and the upload query.
#pragma once

#include <atomic>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/Awaitables.h"

// Accepted for callers that name one; the work runs at the worker pool's priority.
enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

class WaitForThreadedTask {
public:
    // Starts `task` on the current scheduler's worker pool at once. The task must own what it touches
    // (capture by value): the waiting routine may be stopped while it runs.
    template <class F>
    requires std::is_invocable_v<F&>
    explicit WaitForThreadedTask(F&& task, ThreadPriority priority = ThreadPriority::Normal)
        : WaitForThreadedTask(std::function<void()>(std::forward<F>(task)), priority, Started{}) {
        static_assert(
            engine::detail::kSafeInCoAwait<F>,
            "g++ 12 destroys this temporary twice inside co_await: declare the task in a local first");
    }
    WaitForThreadedTask(const WaitForThreadedTask&) = delete;
    WaitForThreadedTask& operator=(const WaitForThreadedTask&) = delete;

    // True from construction until the task has returned or thrown; a failure is logged, never kept.
    bool isRunning() const { return state_->isRunning.load(std::memory_order_acquire); }
    bool keepWaiting() const { return isRunning(); }

    // co_await resumes at the first frame that finds the task done (at once when it is done already).
    bool await_ready() { return wait_.await_ready(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        wait_.await_suspend(awaiting);
    }
    void await_resume() const {}

private:
    struct Started {};
    // Shared with the job, which may outlive this wait.
    struct State {
        std::atomic<bool> isRunning{true};
    };

    WaitForThreadedTask(std::function<void()> task, ThreadPriority priority, Started);

    std::shared_ptr<State> state_;
    std::function<bool()> done_;
    decltype(engine::waitUntil(std::declval<std::function<bool()>&>())) wait_;
};
