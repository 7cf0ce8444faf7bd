// Fixed-step game time: waits and delayed calls counted in fixed steps. What decides a fight runs on them,
// so when it happens does not depend on the frame rate: a wait resumes, and a call runs, right after the
// fixed step that completes it, before the next fixed step of the same frame.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {

class Engine;

// Fixed steps the running engine has run so far; 0 without an engine.
int64_t fixedStepsRun();
// Game time of the running engine's last fixed step; 0 without an engine. Outside a fixed step it is the
// game time the fight has reached, whatever the frame time.
double fixedStepTime();
// Fixed steps that make up `seconds` of game time at the running engine's step: the first count that
// reaches it within a microsecond, at least one (also for 0, negative or NaN).
int64_t fixedStepsFor(double seconds);

namespace detail {

// Lists the suspended task on the running engine's fixed steps; unlists it when the frame is destroyed.
class FixedStepAwaiter {
public:
    explicit FixedStepAwaiter(int64_t steps) : steps_(steps) {}
    FixedStepAwaiter(const FixedStepAwaiter&) = delete;
    FixedStepAwaiter& operator=(const FixedStepAwaiter&) = delete;
    ~FixedStepAwaiter();

    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        list(awaiting, rootOf(awaiting));
    }
    void await_resume() const noexcept {}

private:
    void list(std::coroutine_handle<> awaiting, RootState* root);

    int64_t steps_;
    uint64_t ticket_ = 0;  // 0 = not listed
};

}  // namespace detail

// Resumes right after the fixed step that completes `seconds` of game time since the wait began (0 = the
// next fixed step), before the frame's next fixed step runs. At time scale 0 no fixed step runs, so the wait
// holds while the game is paused, and without a running engine it never resumes. A task stopped while it
// waits is never resumed.
detail::FixedStepAwaiter fixedDelay(double seconds);

// Identifies a pending fixed-step call; a default-constructed id matches nothing.
struct FixedCallId {
    uint64_t ticket = 0;

    bool valid() const { return ticket != 0; }
    friend bool operator==(const FixedCallId&, const FixedCallId&) = default;
};

// Runs `action` right after the fixed step that completes `seconds` of game time (0 = the next fixed step),
// on the running engine; never within this call. Dropped, untouched, once `owner` reports false, and with
// the engine. A throwing action is logged and later calls still run. Without a running engine, or without
// an action, nothing is scheduled and the id is invalid.
FixedCallId callAfterFixedDelay(double seconds, std::function<void()> action, AliveCheck owner = {});
// The same with a name (and scope) for cancelFixedCallsByName; the owner comes from the options.
FixedCallId callAfterFixedDelay(double seconds, std::function<void()> action, DelayedCallOptions options);
// False when the call already ran, was cancelled or dropped.
bool cancelFixedCall(FixedCallId id);
// Cancels the running engine's pending calls with this name (and this scope, unless scope is nullptr);
// returns how many.
int cancelFixedCallsByName(std::string_view name, const void* scope = nullptr);
// Calls of the running engine not yet run, cancelled or dropped.
size_t pendingFixedCalls();

namespace detail {

// The frame loop's side, after each fixed step of `engine`: resumes the waits and runs the calls that step
// completes, in the order they were made. Work made meanwhile is due on a later step.
void runDueFixedStepWork(Engine& engine);
// When `engine` goes: frees its pending calls unrun.
void dropFixedStepWork(Engine& engine);

}  // namespace detail

}  // namespace engine
