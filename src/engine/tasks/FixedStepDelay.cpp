// Fixed-step waits and calls: one queue ordered by the step that completes them, then by the order they
// were made, run by the frame loop after each fixed step.
//
// A wait is resumed here, outside the scheduler's passes, with the scheduler's own bookkeeping around it:
// the root is marked running while it runs, and a root that finished, stopped itself or lost its owner is
// handed back to the scheduler, which frees it (and logs a failure) at the start of the frame's routine
// pass. Until then it counts as stopped.
#include "engine/tasks/FixedStepDelay.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/tasks/ExceptionText.h"

namespace engine {
namespace {

// Sums of fixed steps carry rounding error (ten steps of 0.02 s are not exactly 0.2 s), and a duration
// given as a float is a little off its decimal value: a step within a microsecond of the end completes it.
constexpr double kStepSlackSeconds = 1e-6;
// 2^62 steps: far past any run, and room left to add the steps already run.
constexpr double kNeverSteps = 4611686018427387904.0;

struct Pending {
    const Engine* engine = nullptr;
    // A wait: the suspended frame and its root.
    std::coroutine_handle<> handle;
    std::weak_ptr<detail::RootState> root;
    // A call.
    std::function<void()> action;
    AliveCheck owner;
    std::string name;
    const void* scope = nullptr;
};

// (due step, ticket): tickets grow, so equal steps keep the order the work was made in.
using Key = std::pair<int64_t, uint64_t>;

struct Queue {
    std::map<Key, Pending> pending;
    std::map<uint64_t, int64_t> dueOf;  // ticket -> due step, for unlisting and cancelling
    uint64_t nextTicket = 1;
};

// Main thread only, like the scheduler.
Queue& queue() {
    static Queue q;
    return q;
}

uint64_t add(int64_t due, Pending entry) {
    Queue& q = queue();
    const uint64_t ticket = q.nextTicket++;
    q.pending.emplace(Key{due, ticket}, std::move(entry));
    q.dueOf.emplace(ticket, due);
    return ticket;
}

// Takes the entry out of the queue; an empty node when it is not there.
std::map<Key, Pending>::node_type take(uint64_t ticket) {
    Queue& q = queue();
    const auto found = q.dueOf.find(ticket);
    if (found == q.dueOf.end()) return {};
    const Key key{found->second, ticket};
    q.dueOf.erase(found);
    return q.pending.extract(key);
}

int64_t dueAfter(double seconds) {
    return fixedStepsRun() + fixedStepsFor(seconds);
}

bool ownerAlive(const AliveCheck& owner, const char* what) {
    if (!owner) return true;
    try {
        return owner();
    } catch (...) {
        log::error("{} owner check failed: {}", what, describeException(std::current_exception()));
        return false;
    }
}

// Counts the root as stopped and has its scheduler settle it: a wait on a frame that does nothing, resumed
// from the main-thread queue, lets the scheduler free a finished root (logging its failure) or destroy a
// stopped one or one whose owner is gone.
void settle(const std::shared_ptr<detail::RootState>& root) {
    root->stopRequested = true;
    Scheduler& scheduler = *root->scheduler;
    const detail::WaitToken token =
        detail::SchedulerHooks::registerWait(scheduler, std::noop_coroutine(), root.get());
    detail::SchedulerHooks::postResume(scheduler, token);
    // Queued after the resume: holds the root until that has run.
    scheduler.postToMainThread([root] {});
}

// False when the root is running now (a fixed step driven from inside a task): the wait is tried again
// after the next step.
bool resume(Pending& wait) {
    const std::shared_ptr<detail::RootState> root = wait.root.lock();
    // A frame destroyed or stopped since it was listed is not resumed.
    if (!root || root->finished || root->stopRequested) return true;
    if (root->running) return false;
    if (!ownerAlive(root->owner, root->kind)) {
        settle(root);
        return true;
    }
    root->running = true;
    wait.handle.resume();
    root->running = false;
    if (root->handle.done() || root->stopRequested) settle(root);
    return true;
}

void run(Pending& call) {
    if (!ownerAlive(call.owner, "Fixed-step call")) return;
    try {
        call.action();
    } catch (...) {
        log::error("Fixed-step call failed: {}", describeException(std::current_exception()));
    }
}

}  // namespace

int64_t fixedStepsRun() {
    const Engine* engine = Engine::current();
    return engine != nullptr ? engine->clock().fixedStepCount : 0;
}

double fixedStepTime() {
    const Engine* engine = Engine::current();
    return engine != nullptr ? engine->clock().fixedTime : 0.0;
}

int64_t fixedStepsFor(double seconds) {
    const Engine* engine = Engine::current();
    const double step = engine != nullptr ? engine->clock().fixedDeltaTime : 0.02;
    if (!(seconds > kStepSlackSeconds)) return 1;
    const double steps = std::ceil((seconds - kStepSlackSeconds) / step);
    // An endless wait (infinity, or more steps than a run can hold) is one no run reaches.
    if (!(steps < kNeverSteps)) return static_cast<int64_t>(kNeverSteps);
    return steps > 1.0 ? static_cast<int64_t>(steps) : 1;
}

namespace detail {

FixedStepAwaiter::~FixedStepAwaiter() {
    if (ticket_ != 0) take(ticket_);
}

void FixedStepAwaiter::list(std::coroutine_handle<> awaiting, RootState* root) {
    Pending entry;
    entry.engine = Engine::current();
    entry.handle = awaiting;
    entry.root = root->weak_from_this();
    ticket_ = add(fixedStepsRun() + steps_, std::move(entry));
}

}  // namespace detail

detail::FixedStepAwaiter fixedDelay(double seconds) {
    return detail::FixedStepAwaiter(fixedStepsFor(seconds));
}

FixedCallId callAfterFixedDelay(double seconds, std::function<void()> action, AliveCheck owner) {
    return callAfterFixedDelay(seconds, std::move(action), DelayedCallOptions().ownedBy(std::move(owner)));
}

FixedCallId callAfterFixedDelay(double seconds, std::function<void()> action, DelayedCallOptions options) {
    const Engine* engine = Engine::current();
    if (engine == nullptr || !action) return {};
    Pending entry;
    entry.engine = engine;
    entry.action = std::move(action);
    entry.owner = std::move(options.owner);
    entry.name = std::move(options.name);
    entry.scope = options.scope;
    return FixedCallId{add(dueAfter(seconds), std::move(entry))};
}

bool cancelFixedCall(FixedCallId id) {
    if (!id.valid()) return false;
    auto node = take(id.ticket);
    // Freed here, after the bookkeeping: destroying a closure may schedule more.
    return !node.empty();
}

int cancelFixedCallsByName(std::string_view name, const void* scope) {
    if (name.empty()) return 0;
    const Engine* engine = Engine::current();
    Queue& q = queue();
    std::vector<std::map<Key, Pending>::node_type> cancelled;
    for (auto it = q.pending.begin(); it != q.pending.end();) {
        const auto next = std::next(it);
        const Pending& entry = it->second;
        if (entry.engine == engine && entry.action && entry.name == name &&
            (scope == nullptr || entry.scope == scope)) {
            q.dueOf.erase(it->first.second);
            cancelled.push_back(q.pending.extract(it));
        }
        it = next;
    }
    // Freed after the bookkeeping: destroying a closure may schedule more.
    return static_cast<int>(cancelled.size());
}

size_t pendingFixedCalls() {
    const Engine* engine = Engine::current();
    size_t count = 0;
    for (const auto& [key, entry] : queue().pending)
        if (entry.engine == engine && entry.action) ++count;
    return count;
}

namespace detail {

void runDueFixedStepWork(Engine& engine) {
    const int64_t step = engine.clock().fixedStepCount;
    Queue& q = queue();
    auto it = q.pending.begin();
    while (it != q.pending.end() && it->first.first <= step) {
        if (it->second.engine != &engine) {
            ++it;
            continue;
        }
        const Key key = it->first;
        // Out of the queue while it runs: what it does may list, unlist or cancel other work.
        q.dueOf.erase(key.second);
        auto node = q.pending.extract(it);
        Pending& entry = node.mapped();
        if (entry.action) {
            run(entry);
        } else if (!resume(entry)) {
            node.key() = Key{step + 1, key.second};
            q.dueOf.emplace(key.second, step + 1);
            q.pending.insert(std::move(node));
        }
        it = q.pending.upper_bound(key);
    }
}

void dropFixedStepWork(Engine& engine) {
    Queue& q = queue();
    for (int round = 0; round < 8; ++round) {
        std::vector<std::map<Key, Pending>::node_type> dropped;
        for (auto it = q.pending.begin(); it != q.pending.end();) {
            const auto next = std::next(it);
            if (it->second.engine == &engine && it->second.action) {
                q.dueOf.erase(it->first.second);
                dropped.push_back(q.pending.extract(it));
            }
            it = next;
        }
        // Freeing a closure may schedule more: repeat until nothing is left.
        if (dropped.empty()) break;
    }
}

}  // namespace detail

}  // namespace engine
