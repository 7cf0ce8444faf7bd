// A result that some other code (a callback, another thread) supplies later; tasks await it.
// The first result or exception wins; later ones are ignored and report false. When the last copy of a
// source goes away without a result, its awaiting tasks resume with AbandonedError instead of waiting
// forever.
#pragma once

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {

// What a task awaiting a CompletionSource gets when no result can come any more.
class AbandonedError : public std::runtime_error {
public:
    AbandonedError()
        : std::runtime_error("abandoned: the result's last producer went away without a result") {}
};

namespace detail {

template <typename T>
struct SourceState {
    struct Waiter {
        Scheduler* scheduler;
        WaitToken token;
    };

    std::mutex mutex;
    bool done = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::vector<Waiter> waiters;

    // Caller holds no lock. Returns false when a result was already there.
    template <typename Fill>
    bool complete(Fill&& fill) {
        std::vector<Waiter> wake;
        {
            std::lock_guard lock(mutex);
            if (done) return false;
            fill();
            done = true;
            wake.swap(waiters);
        }
        for (const Waiter& w : wake)
            SchedulerHooks::postResume(*w.scheduler, w.token);
        return true;
    }
};

// Shared by the copies of one CompletionSource (the producers); the awaiting tasks hold only the state.
template <typename T>
struct Producers {
    explicit Producers(std::shared_ptr<SourceState<T>> shared) : state(std::move(shared)) {}
    Producers(const Producers&) = delete;
    Producers& operator=(const Producers&) = delete;
    ~Producers() {
        state->complete([this] { state->error = std::make_exception_ptr(AbandonedError()); });
    }

    std::shared_ptr<SourceState<T>> state;
};

template <typename T>
class SourceAwaiter {
public:
    explicit SourceAwaiter(std::shared_ptr<SourceState<T>> state) : state_(std::move(state)) {}
    SourceAwaiter(const SourceAwaiter&) = delete;
    SourceAwaiter& operator=(const SourceAwaiter&) = delete;
    ~SourceAwaiter() {
        if (scheduler_ == nullptr) return;
        std::lock_guard lock(state_->mutex);
        auto& ws = state_->waiters;
        WaitToken mine = wait_.token();
        ws.erase(std::remove_if(ws.begin(), ws.end(),
                                [&](const auto& w) {
                                    return w.scheduler == scheduler_ && w.token.index == mine.index &&
                                           w.token.generation == mine.generation;
                                }),
                 ws.end());
    }

    bool await_ready() {
        std::lock_guard lock(state_->mutex);
        return state_->done;
    }
    // Resumes at once (no suspension) when the result arrived meanwhile.
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        std::lock_guard lock(state_->mutex);
        if (state_->done) return false;
        Scheduler& s = wait_.attach(awaiting);
        scheduler_ = &s;
        state_->waiters.push_back({scheduler_, wait_.token()});
        return true;
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<SourceState<T>> state_;
    Scheduler* scheduler_ = nullptr;
    WaitRegistration wait_;
};

}  // namespace detail

// Copies share one result. Thread-safe; awaiting tasks resume on their main thread at the next runFrame.
// A task that awaits a source should not keep a copy of it itself (take task() first, then move the
// source to the producer), or the source cannot be abandoned. A moved-from source has no result to give.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource()
        : producers_(std::make_shared<detail::Producers<T>>(std::make_shared<detail::SourceState<T>>())) {}

    template <typename U = T>
    requires(!std::is_void_v<U>) bool setResult(U value) {
        if (!producers_) return false;
        auto& state = *producers_->state;
        return state.complete([&] { state.value.emplace(std::move(value)); });
    }
    template <typename U = T>
    requires std::is_void_v<U>
    bool setResult() {
        if (!producers_) return false;
        auto& state = *producers_->state;
        return state.complete([&] { state.value = true; });
    }
    bool setException(std::exception_ptr error) {
        if (!error || !producers_) return false;
        auto& state = *producers_->state;
        return state.complete([&] { state.error = std::move(error); });
    }

    bool completed() const {
        if (!producers_) return false;
        std::lock_guard lock(producers_->state->mutex);
        return producers_->state->done;
    }

    // A new task each call, so several tasks may await one source; each gets a copy of the result.
    // Throws std::logic_error on a moved-from source.
    Task<T> task() const {
        if (!producers_) throw std::logic_error("engine::CompletionSource used after it was moved from");
        return awaitResult(producers_->state);
    }

private:
    static Task<T> awaitResult(std::shared_ptr<detail::SourceState<T>> state) {
        co_await detail::SourceAwaiter<T>(state);
        std::exception_ptr error;
        {
            std::lock_guard lock(state->mutex);
            error = state->error;
        }
        if (error) std::rethrow_exception(error);
        if constexpr (std::is_void_v<T>) {
            co_return;
        } else {
            // Set once and never changed afterwards, so each awaiting task copies it without contention.
            co_return *state->value;
        }
    }

    std::shared_ptr<detail::Producers<T>> producers_;
};

}  // namespace engine
