// What a Task can await: delays, the next frame, the end of the frame, a condition, and work on a worker.
// Every wait resumes on the main thread; a wait whose coroutine is destroyed unregisters itself.
//
// g++ 12 destroys twice an aggregate temporary made inside a co_await operand (a lambda capturing a
// std::string or a shared_ptr, a braced struct holding one). Build such a value in a statement before the
// co_await and pass the local. waitUntil and runOnWorker refuse those temporaries at compile time.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

namespace detail {

// A registered suspension; unregisters on destruction, so a destroyed frame is never resumed.
class WaitRegistration {
public:
    WaitRegistration() = default;
    WaitRegistration(const WaitRegistration&) = delete;
    WaitRegistration& operator=(const WaitRegistration&) = delete;
    ~WaitRegistration() {
        if (scheduler_ != nullptr) SchedulerHooks::cancelWait(*scheduler_, token_);
    }

    template <typename P>
    Scheduler& attach(std::coroutine_handle<P> awaiting) {
        RootState* root = rootOf(awaiting);
        scheduler_ = root->scheduler;
        token_ = SchedulerHooks::registerWait(*scheduler_, awaiting, root);
        return *scheduler_;
    }
    WaitToken token() const { return token_; }

private:
    Scheduler* scheduler_ = nullptr;
    WaitToken token_;
};

class DelayAwaiter {
public:
    DelayAwaiter(double seconds, TimeKind kind) : seconds_(seconds), kind_(kind) {}
    DelayAwaiter(const DelayAwaiter&) = delete;
    DelayAwaiter& operator=(const DelayAwaiter&) = delete;
    ~DelayAwaiter() {
        if (scheduler_ != nullptr) SchedulerHooks::cancelWake(*scheduler_, wake_);
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Scheduler& s = wait_.attach(awaiting);
        wake_ = SchedulerHooks::scheduleWake(s, seconds_, kind_, wait_.token());
        scheduler_ = &s;
    }
    void await_resume() const noexcept {}

private:
    double seconds_;
    TimeKind kind_;
    WaitRegistration wait_;
    Scheduler* scheduler_ = nullptr;
    DelayedCallId wake_;
};

class EndOfFrameAwaiter {
public:
    EndOfFrameAwaiter() = default;
    EndOfFrameAwaiter(const EndOfFrameAwaiter&) = delete;
    EndOfFrameAwaiter& operator=(const EndOfFrameAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Scheduler& s = wait_.attach(awaiting);
        SchedulerHooks::addEndOfFrame(s, wait_.token());
    }
    void await_resume() const noexcept {}

private:
    WaitRegistration wait_;
};

// Polled by the scheduler once per runFrame while its wait is registered.
struct ConditionWait {
    std::function<bool()> predicate;
    std::exception_ptr error;
};

class ConditionAwaiter {
public:
    explicit ConditionAwaiter(std::function<bool()> predicate) {
        condition_.predicate = std::move(predicate);
    }
    ConditionAwaiter(const ConditionAwaiter&) = delete;
    ConditionAwaiter& operator=(const ConditionAwaiter&) = delete;

    // A condition that already holds does not cost a frame.
    bool await_ready() {
        if (!condition_.predicate) return true;
        try {
            return condition_.predicate();
        } catch (...) {
            condition_.error = std::current_exception();
            return true;
        }
    }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Scheduler& s = wait_.attach(awaiting);
        SchedulerHooks::addCondition(s, wait_.token(), &condition_);
    }
    void await_resume() const {
        if (condition_.error) std::rethrow_exception(condition_.error);
    }

private:
    ConditionWait condition_;
    WaitRegistration wait_;
};

template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// True when F may be passed as a temporary inside a co_await operand (see the top of this file).
template <typename F>
inline constexpr bool kSafeInCoAwait =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
    IsStdFunction<std::remove_cvref_t<F>>::value;

template <typename R>
struct WorkerResult {
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
    std::exception_ptr error;
};

template <typename F>
class WorkerAwaiter {
public:
    using Result = std::invoke_result_t<F&>;

    explicit WorkerAwaiter(F fn) : fn_(std::move(fn)) {}
    WorkerAwaiter(const WorkerAwaiter&) = delete;
    WorkerAwaiter& operator=(const WorkerAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Scheduler& s = wait_.attach(awaiting);
        // The job keeps the result alive on its own: the awaiting frame may be destroyed before it ends.
        auto result = std::make_shared<WorkerResult<Result>>();
        auto fn = std::make_shared<F>(std::move(fn_));
        result_ = result;
        Scheduler* scheduler = &s;
        WaitToken token = wait_.token();
        s.workers().post([result, fn, scheduler, token] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    (*fn)();
                } else {
                    result->value.emplace((*fn)());
                }
            } catch (...) {
                result->error = std::current_exception();
            }
            SchedulerHooks::postResume(*scheduler, token);
        });
    }
    Result await_resume() {
        if (result_->error) std::rethrow_exception(result_->error);
        if constexpr (!std::is_void_v<Result>) return std::move(*result_->value);
    }

private:
    F fn_;
    std::shared_ptr<WorkerResult<Result>> result_;
    WaitRegistration wait_;
};

}  // namespace detail

// Resumes after `seconds` of game or real time have passed since the wait began; 0 = the next frame.
// Game time stops at time scale 0, so game-time waits hold while the game is paused.
inline detail::DelayAwaiter delay(double seconds, TimeKind kind = TimeKind::Game) {
    return detail::DelayAwaiter(seconds, kind);
}
inline detail::DelayAwaiter nextFrame() {
    return detail::DelayAwaiter(0.0, TimeKind::Real);
}
// Resumes at the next runEndOfFrame.
inline detail::EndOfFrameAwaiter endOfFrame() {
    return {};
}
// Resumes at the first runFrame where the condition holds (at once when it holds already).
// A throwing condition resumes the task with that exception.
template <typename F>
detail::ConditionAwaiter waitUntil(F&& condition) {
    static_assert(
        detail::kSafeInCoAwait<F>,
        "g++ 12 destroys this temporary twice inside co_await: declare the condition in a local first");
    return detail::ConditionAwaiter(std::function<bool()>(std::forward<F>(condition)));
}
// Runs `fn` (a copy, when given a local) on the worker pool; the task resumes on the main thread with its
// result or exception. `fn` must own what it touches: capture by value, since the awaiting task may be
// stopped while the worker runs.
template <typename F>
detail::WorkerAwaiter<std::decay_t<F>> runOnWorker(F&& fn) {
    static_assert(detail::kSafeInCoAwait<F>,
                  "g++ 12 destroys this temporary twice inside co_await: declare the work in a local first");
    return detail::WorkerAwaiter<std::decay_t<F>>(std::forward<F>(fn));
}

}  // namespace engine
