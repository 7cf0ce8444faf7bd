// The main-thread scheduler: delayed calls, coroutine waits, the main-thread queue and the worker pool.
// The frame loop drives it with explicit times; owners are seen only through liveness callbacks.
#pragma once

#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

class Scheduler;
class WorkerPool;

// Returns true while the owner (a component, an object) is alive; checked before every run/resume.
using AliveCheck = std::function<bool()>;

enum class TimeKind { Game, Real };

// Identifies a pending delayed call; a default-constructed id matches nothing.
struct DelayedCallId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool valid() const { return generation != 0; }
    friend bool operator==(const DelayedCallId&, const DelayedCallId&) = default;
};

struct DelayedCallOptions {
    // Not run (and dropped) once this returns false.
    AliveCheck owner;
    // For cancelByName; empty = unnamed.
    std::string name;
    // Narrows cancelByName to one owner's calls (a component passes itself); nullptr = no scope.
    const void* scope = nullptr;

    // Chainable: DelayedCallOptions().ownedBy(check).named("Spawn").inScope(this).
    DelayedCallOptions& ownedBy(AliveCheck check) {
        owner = std::move(check);
        return *this;
    }
    DelayedCallOptions& named(std::string callName) {
        name = std::move(callName);
        return *this;
    }
    DelayedCallOptions& inScope(const void* callScope) {
        scope = callScope;
        return *this;
    }
};

namespace detail {

struct WaitToken {
    uint32_t index = 0;
    uint32_t generation = 0;
};

struct ConditionWait;
struct SchedulerHooks;

// One spawned task or routine: the top frame of a chain of awaiting tasks.
struct RootState : std::enable_shared_from_this<RootState> {
    Scheduler* scheduler = nullptr;
    std::coroutine_handle<Promise<void>> handle;
    AliveCheck owner;
    uint64_t id = 0;
    const char* kind = "Task";
    bool running = false;        // executing now: destruction waits for the next suspension
    bool stopRequested = false;  // stopped while running
    bool finished = false;       // completed or destroyed; the frame is gone
};

}  // namespace detail

// Main-thread only, except postToMainThread, waitForMainThreadWork and workers(), which any thread may call.
class Scheduler {
public:
    static constexpr size_t kDefaultWorkerThreads = 4;

    // Worker threads start on the first use of workers().
    explicit Scheduler(size_t workerThreads = kDefaultWorkerThreads);
    // Joins the workers (after they finish their queued jobs), then destroys every suspended task and
    // routine.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler made current by the innermost live Scope. Outside every scope it throws
    // std::logic_error: nothing would drive work scheduled there.
    static Scheduler& current();
    class Scope {
    public:
        explicit Scope(Scheduler& scheduler);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scheduler* previous_;
    };

    // Optional, at the start of a frame (before fixed steps and Update): waits registered after it measure
    // from this frame's times and resume no earlier than the next frame. Without it, runFrame begins the
    // frame itself, and waits registered between two runFrame calls resume at the second.
    void beginFrame(double gameTime, double realTime, uint64_t frame);
    // After Update: drains the main-thread queue, runs due delayed calls and resumes due waits (in the
    // order they were scheduled), then resumes tasks waiting on a condition that now holds.
    void runFrame(double gameTime, double realTime, uint64_t frame);
    // Resumes the tasks that awaited endOfFrame() before this call.
    void runEndOfFrame();

    // Thread-safe: the work runs on the main thread at the next runFrame. A throwing item is logged.
    void postToMainThread(std::function<void()> fn);
    // Blocks until work is queued for the main thread (a worker's result, say) or the timeout passes;
    // for headless drivers and tests that must wait for a worker. True when work is queued.
    bool waitForMainThreadWork(std::chrono::milliseconds timeout);

    // Delay 0 (or negative, or NaN) = the next frame. Calls scheduled inside a call run in a later pass.
    // A throwing action is logged and later calls still run. An empty action schedules nothing.
    // A call whose owner is gone is dropped, with what it holds, at the next runFrame (within a few while
    // thousands are pending), and never runs.
    DelayedCallId callDelayed(double delaySeconds, TimeKind kind, std::function<void()> action,
                              DelayedCallOptions options = {});
    // Runs `action` after `firstDelay` seconds of game time and then every `interval` seconds, until it is
    // cancelled (by id, or by name) or its owner is gone. Due times stay on the grid of the first one; a
    // frame that spans several intervals runs it once. Game time stops at time scale 0, and so does the
    // call. An interval of 0 or less (or NaN) runs it every frame.
    DelayedCallId callRepeating(double firstDelay, double interval, std::function<void()> action,
                                DelayedCallOptions options = {});
    // The same on the clock of `kind`: in real time it keeps its interval at time scale 0.
    DelayedCallId callRepeating(double firstDelay, double interval, TimeKind kind,
                                std::function<void()> action, DelayedCallOptions options = {});
    bool cancel(DelayedCallId id);
    // Cancels the pending calls with this name (and this scope, unless scope is nullptr); returns how many.
    int cancelByName(std::string_view name, const void* scope = nullptr);
    // Calls not yet run or cancelled (a repeating call counts until it is cancelled).
    size_t pendingDelayedCalls() const;

    WorkerPool& workers();

    // Fire-and-forget: the first step runs at once; never resumed once `owner` reports false.
    // An exception that escapes the task is logged.
    void spawn(Task<void> task, AliveCheck owner = {});
    // Spawned tasks and routines not yet finished.
    size_t activeTasks() const { return roots_.size(); }

private:
    friend struct detail::SchedulerHooks;
    friend class RoutineSet;

    struct TimerSlot {
        std::function<void()> action;
        AliveCheck owner;
        std::string name;
        const void* scope = nullptr;
        detail::WaitToken wait;
        double interval = 0.0;
        uint32_t generation = 1;
        bool live = false;
        bool isWait = false;
        bool repeating = false;
        TimeKind kind = TimeKind::Game;  // the clock of a repeating call
    };
    struct TimerEntry {
        double due;
        uint64_t seq;
        uint32_t index;
        uint32_t generation;
    };
    struct IncomingTimer {
        TimerEntry entry;
        TimeKind kind;
        uint64_t stamp;
        double delay;  // as asked; negative for a repeating call's next tick
    };
    // Calls of one clock and one delay fall due in the order they were made, so a queue holds them in due
    // order without a heap: thousands of 3 s calls cost a push and a pop each.
    struct Lane {
        TimeKind kind = TimeKind::Game;
        double delay = 0.0;
        std::deque<TimerEntry> entries;
    };
    static constexpr size_t kMaxLanes = 8;
    struct WaitSlot {
        std::coroutine_handle<> handle;
        detail::RootState* root = nullptr;
        uint32_t generation = 1;
        bool active = false;
    };
    struct ConditionEntry {
        detail::WaitToken token;
        detail::ConditionWait* wait;
        uint64_t stamp;
    };

    std::shared_ptr<detail::RootState> startRoot(Task<void> task, AliveCheck owner, const char* kind);
    void resumeRoot(detail::RootState& root, std::coroutine_handle<> handle);
    void finishRoot(detail::RootState& root);
    void destroyRoot(detail::RootState& root);
    bool ownerAlive(const AliveCheck& owner, std::string_view what);

    static TimerSlot timerSlot(std::function<void()> action, DelayedCallOptions options);
    DelayedCallId addTimer(double delaySeconds, TimeKind kind, TimerSlot slot);
    // Returns the freed slot's contents, destroyed only after the bookkeeping: destroying a closure may
    // schedule more.
    TimerSlot freeTimer(uint32_t index);
    void runRepeating(const TimerEntry& entry);
    void runAction(const std::function<void()>& action, const std::string& name);
    void dropCallsOfGoneOwners();
    bool timerLive(uint32_t index, uint32_t generation) const;
    void admitIncoming();
    void collectDue(std::vector<TimerEntry>& heap, double now);
    void collectDue(std::deque<TimerEntry>& lane, double now);
    // The lane for calls of this clock and delay that fall due after `due`, or null (then the heap).
    Lane* laneFor(TimeKind kind, double delay, double due);
    size_t laneEntries() const;
    void runDueTimers();
    void runTimer(const TimerEntry& entry);
    void compactHeaps();

    detail::WaitToken registerWait(std::coroutine_handle<> handle, detail::RootState* root);
    void cancelWait(detail::WaitToken token);
    bool waitActive(detail::WaitToken token) const;
    void resumeWait(detail::WaitToken token);

    void drainMainThreadQueue();
    void pollConditions();

    std::thread::id thread_;  // the main thread: the one that made the scheduler
    size_t workerThreads_;
    std::once_flag workersStarted_;
    std::unique_ptr<WorkerPool> workers_;

    std::mutex queueMutex_;
    std::condition_variable queueFilled_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> draining_;

    double gameNow_ = 0.0;
    double realNow_ = 0.0;
    uint64_t frame_ = 0;
    uint64_t serial_ = 0;  // frames begun; a registration waits for a later one
    bool frameBegun_ = false;
    bool inPass_ = false;
    uint64_t nextSeq_ = 0;

    std::vector<TimerSlot> timers_;
    std::vector<uint32_t> freeTimers_;
    // The owner sweep's budget of slots per frame and where it resumes.
    static constexpr uint32_t kOwnerChecksPerFrame = 512;
    uint32_t sweepCursor_ = 0;
    std::vector<TimerEntry> gameHeap_;
    std::vector<TimerEntry> realHeap_;
    std::vector<Lane> lanes_;
    std::vector<IncomingTimer> incoming_;
    std::vector<TimerEntry> batch_;
    size_t liveTimers_ = 0;
    size_t liveCalls_ = 0;

    std::vector<WaitSlot> waits_;
    std::vector<uint32_t> freeWaits_;
    std::vector<ConditionEntry> conditions_;
    std::vector<detail::WaitToken> endOfFrame_;
    std::vector<detail::WaitToken> endOfFrameRunning_;

    std::map<uint64_t, std::shared_ptr<detail::RootState>> roots_;
    uint64_t nextRootId_ = 1;
};

// Spawns on Scheduler::current().
void spawn(Task<void> task, AliveCheck owner = {});

namespace detail {

// The scheduler's coroutine plumbing, for the awaitables (Awaitables.h, CompletionSource.h).
struct SchedulerHooks {
    static WaitToken registerWait(Scheduler& s, std::coroutine_handle<> handle, RootState* root) {
        return s.registerWait(handle, root);
    }
    static void cancelWait(Scheduler& s, WaitToken token) { s.cancelWait(token); }
    static DelayedCallId scheduleWake(Scheduler& s, double seconds, TimeKind kind, WaitToken token);
    static void cancelWake(Scheduler& s, DelayedCallId id);
    static void addEndOfFrame(Scheduler& s, WaitToken token) { s.endOfFrame_.push_back(token); }
    static void addCondition(Scheduler& s, WaitToken token, ConditionWait* wait);
    // Thread-safe: resumes the waiting coroutine on the main thread at the next runFrame.
    static void postResume(Scheduler& s, WaitToken token);
};

}  // namespace detail

}  // namespace engine
