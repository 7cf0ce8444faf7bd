// engine::Task<T>: a lazily started C++20 coroutine that the scheduler resumes on the main thread.
// A task runs inside a root (a spawned task or a routine); awaiting another task runs it in the same root.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T = void>
class Task;

namespace detail {

struct RootState;

struct PromiseBase {
    std::coroutine_handle<> continuation;
    // The chain this frame runs in; set when the task is spawned, started as a routine or awaited.
    RootState* root = nullptr;
    std::exception_ptr error;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            std::coroutine_handle<> next = self.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

// The root of the coroutine that is suspending; awaitables need it to find their scheduler.
template <typename P>
RootState* rootOf(std::coroutine_handle<P> awaiting) {
    RootState* root = awaiting.promise().root;
    if (root == nullptr) throw std::logic_error("engine::Task awaited outside a spawned task or routine");
    return root;
}

}  // namespace detail

// Owns its coroutine frame: destroying a Task destroys the frame and everything it awaits.
// Awaiting a Task starts it and yields its result (or rethrows its exception); await it once.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const noexcept { return static_cast<bool>(handle_); }
    bool done() const noexcept { return handle_ && handle_.done(); }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        handle_.promise().root = awaiting.promise().root;
        return handle_;
    }
    T await_resume() {
        if (!handle_) throw std::logic_error("awaited an empty engine::Task");
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
    }

    // Hands the frame to a new owner (the scheduler, for roots).
    Handle release() noexcept { return std::exchange(handle_, {}); }

private:
    void reset() noexcept {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

}  // namespace detail

}  // namespace engine
