// The main-thread scheduler: timers in queues of one clock and delay, the others in two min-heaps (game and
// real time), coroutine waits in a generation-checked slot table, the cross-thread queue, and the roots of
// spawned tasks and routines.
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/ExceptionText.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

namespace {

// Set by Scheduler::Scope and read by Scheduler::current(); null means that nothing has been
// installed and current() throws.
std::atomic<Scheduler*> g_current{nullptr};

// Earliest due first; equal due times keep scheduling order.
bool later(const auto& a, const auto& b) {
    // The standard heap functions keep the greatest element in front, so "later" as the order
    // brings the earliest one there. Of two entries due at 2.0 with seq 3 and 5, the one with seq
    // 3 comes out first.
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
}

// Wraps to 1, so 0 never comes out of here.
uint32_t nextGeneration(uint32_t generation) {
    return generation == UINT32_MAX ? 1 : generation + 1;
}

// Marks a pass so that a nested runFrame/runEndOfFrame (from inside a call or task) is refused.
class PassGuard {
public:
    explicit PassGuard(bool& flag) : flag_(flag) {
        // Thrown before the flag is touched. The refused guard was never constructed, so its
        // destructor does not run and the outer pass stays marked.
        if (flag_) throw std::logic_error("engine::Scheduler pass started from inside a pass");
        flag_ = true;
    }
    ~PassGuard() { flag_ = false; }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

// Remembers the constructing thread for the thread checks. The worker count is raised to at least
// 1, but no pool exists until workers() is first called.
Scheduler::Scheduler(size_t workerThreads)
    : thread_(std::this_thread::get_id()), workerThreads_(std::max<size_t>(1, workerThreads)) {}

Scheduler::~Scheduler() {
    // Workers first: their jobs may still post results into the queue.
    workers_.reset();
    // Freeing a frame or a closure may run destructors that schedule more; repeat until nothing is left.
    for (int round = 0; round < 8; ++round) {
        // A snapshot, because destroyRoot erases from roots_. The shared pointers also keep each
        // state valid while other roots are being freed.
        std::vector<std::shared_ptr<detail::RootState>> roots;
        for (auto& [id, root] : roots_)
            roots.push_back(root);
        for (auto& root : roots) {
            root->running = false;  // nothing resumes any more; free even a root stopped mid-step
            destroyRoot(*root);
        }
        // Moved out before anything in it is destroyed: a closure's destructor may schedule a
        // call, which then goes into the emptied table and is picked up by the next round.
        std::vector<TimerSlot> timers = std::move(timers_);
        timers_.clear();
        freeTimers_.clear();
        std::vector<std::function<void()>> queued;
        {
            // The lock is held for the swap only. The closures die further down without it, since
            // a destructor that posts work takes the same mutex.
            std::lock_guard lock(queueMutex_);
            queued.swap(queue_);
        }
        // Judged by what this round found, before it is freed. A round that freed something is
        // followed by another that looks for work made meanwhile, up to the limit of eight.
        const bool idle = roots.empty() && timers.empty() && queued.empty();
        timers.clear();
        queued.clear();
        if (idle) break;
    }
    if (!roots_.empty()) log::error("Scheduler destroyed with {} tasks it could not free", roots_.size());
    // Another scheduler may have been installed since; that one stays current.
    if (g_current.load() == this) g_current.store(nullptr);
}

Scheduler& Scheduler::current() {
    Scheduler* scoped = g_current.load();
    if (scoped == nullptr)
        throw std::logic_error(
            "No engine scheduler is running here: routines, tasks and delayed calls need a running engine "
            "(or an engine::Scheduler::Scope)");
    return *scoped;
}

// Scopes nest: each puts back what it replaced, so they must end in the reverse order of their
// start.
Scheduler::Scope::Scope(Scheduler& scheduler) : previous_(g_current.exchange(&scheduler)) {}
Scheduler::Scope::~Scope() {
    g_current.store(previous_);
}

WorkerPool& Scheduler::workers() {
    // The pool starts with its first use. call_once makes threads that ask at the same moment
    // share one pool.
    std::call_once(workersStarted_, [this] { workers_ = std::make_unique<WorkerPool>(workerThreads_); });
    return *workers_;
}

// ---- Frame passes ----

void Scheduler::beginFrame(double gameTime, double realTime, uint64_t frame) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    gameNow_ = gameTime;
    realNow_ = realTime;
    frame_ = frame;
    // Timers and condition waits are stamped with this number and held back while their stamp is
    // not below it. Work made after this call, with serial 7 say, is passed over by the runFrame
    // of serial 7 and first considered at serial 8.
    ++serial_;
    frameBegun_ = true;
}

void Scheduler::runFrame(double gameTime, double realTime, uint64_t frame) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    PassGuard guard(inPass_);
    // Without a beginFrame this frame the pass opens the frame itself. Otherwise only the times
    // are refreshed: raising the serial a second time would let through work that was scheduled
    // since beginFrame.
    if (!frameBegun_) {
        beginFrame(gameTime, realTime, frame);
    } else {
        gameNow_ = gameTime;
        realNow_ = realTime;
        frame_ = frame;
    }
    drainMainThreadQueue();
    // Must come before the timers run: runDueTimers looks only in the heaps and lanes, not in
    // incoming_.
    admitIncoming();
    runDueTimers();
    pollConditions();
    dropCallsOfGoneOwners();
    // Cancelling a call frees its slot but leaves its entry in a heap or lane. The sweep waits
    // until entries clearly outnumber live timers (with 100 live, above 1224), so its cost is
    // spread over many cancels.
    if (gameHeap_.size() + realHeap_.size() + laneEntries() > 2 * liveTimers_ + 1024) compactHeaps();
    frameBegun_ = false;
}

void Scheduler::runEndOfFrame() {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    PassGuard guard(inPass_);
    endOfFrameRunning_.clear();
    // Swapped out before resuming: a task that waits for the end of frame again lands in
    // endOfFrame_ and resumes at the next one, not in this loop.
    endOfFrameRunning_.swap(endOfFrame_);
    for (detail::WaitToken token : endOfFrameRunning_)
        resumeWait(token);
    endOfFrameRunning_.clear();
}

// Has no thread check and touches only the locked queue, so other threads may call it. An empty
// function is dropped here, as calling it later would throw.
void Scheduler::postToMainThread(std::function<void()> fn) {
    if (!fn) return;
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(fn));
    }
    queueFilled_.notify_all();
}

bool Scheduler::waitForMainThreadWork(std::chrono::milliseconds timeout) {
    std::unique_lock lock(queueMutex_);
    // The predicate covers work posted before the wait began as well as spurious wakeups. True
    // means that work is queued, not that it has run; false means the timeout passed with an empty
    // queue.
    return queueFilled_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
}

void Scheduler::drainMainThreadQueue() {
    {
        std::lock_guard lock(queueMutex_);
        // Run from a second list without the lock, so that an item may post more work without
        // blocking on the mutex.
        draining_.swap(queue_);
    }
    // Items posted while draining wait for the next pass.
    for (auto& fn : draining_) {
        try {
            fn();
        } catch (...) {
            log::error("Main-thread work failed: {}", describeException(std::current_exception()));
        }
    }
    draining_.clear();
}

void Scheduler::pollConditions() {
    // The count is fixed up front; conditions added by a task resumed in this loop are left for a
    // later frame.
    const size_t count = conditions_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, because the predicate or the resumed task may add a condition and reallocate the
        // vector.
        const ConditionEntry entry = conditions_[i];
        if (entry.stamp >= serial_ || !waitActive(entry.token)) continue;
        detail::RootState& root = *waits_[entry.token.index].root;
        // destroyRoot and a finishing task both drop the scheduler's reference; this one keeps the
        // state readable for the checks that follow.
        auto keep = root.shared_from_this();
        if (!ownerAlive(root.owner, root.kind)) {
            destroyRoot(root);
            continue;
        }
        // The condition lives in the task's frame: keep the frame while it runs.
        root.running = true;
        bool ready = false;
        try {
            ready = entry.wait->predicate();
        } catch (...) {
            // A throwing predicate ends the wait: the exception is stored with the wait and the
            // task is resumed.
            entry.wait->error = std::current_exception();
            ready = true;
        }
        root.running = false;
        // A stop requested by the predicate was only noted, because the root counted as running.
        // It is carried out here, now that the frame is no longer in use.
        if (root.stopRequested) {
            destroyRoot(root);
        } else if (ready) {
            resumeWait(entry.token);
        }
    }
    // Removes the conditions whose wait was resumed or cancelled, in this pass or since the last
    // one. Doing it after the loop keeps the indices above stable.
    std::erase_if(conditions_, [this](const ConditionEntry& e) { return !waitActive(e.token); });
}

// ---- Delayed calls ----

Scheduler::TimerSlot Scheduler::timerSlot(std::function<void()> action, DelayedCallOptions options) {
    TimerSlot slot;
    slot.action = std::move(action);
    slot.owner = std::move(options.owner);
    slot.name = std::move(options.name);
    slot.scope = options.scope;
    return slot;
}

DelayedCallId Scheduler::callDelayed(double delaySeconds, TimeKind kind, std::function<void()> action,
                                     DelayedCallOptions options) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    if (!action) return {};
    return addTimer(delaySeconds, kind, timerSlot(std::move(action), std::move(options)));
}

DelayedCallId Scheduler::callRepeating(double firstDelay, double interval, std::function<void()> action,
                                       DelayedCallOptions options) {
    return callRepeating(firstDelay, interval, TimeKind::Game, std::move(action), std::move(options));
}

DelayedCallId Scheduler::callRepeating(double firstDelay, double interval, TimeKind kind,
                                       std::function<void()> action, DelayedCallOptions options) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    if (!action) return {};
    TimerSlot slot = timerSlot(std::move(action), std::move(options));
    slot.repeating = true;
    slot.kind = kind;
    // A zero, negative, NaN or infinite interval becomes 0, which runRepeating treats as once per
    // frame.
    slot.interval = interval > 0.0 && std::isfinite(interval) ? interval : 0.0;
    return addTimer(firstDelay, kind, std::move(slot));
}

DelayedCallId Scheduler::addTimer(double delaySeconds, TimeKind kind, TimerSlot slot) {
    if (!(delaySeconds > 0.0)) delaySeconds = 0.0;  // also NaN
    uint32_t index;
    if (!freeTimers_.empty()) {
        index = freeTimers_.back();
        freeTimers_.pop_back();
    } else {
        index = static_cast<uint32_t>(timers_.size());
        timers_.emplace_back();
    }
    TimerSlot& target = timers_[index];
    // The slot's own generation is carried over. freeTimer raised it when the slot was last freed,
    // so ids from its earlier use no longer match.
    slot.generation = target.generation;
    slot.live = true;
    target = std::move(slot);
    ++liveTimers_;
    if (!target.isWait) ++liveCalls_;

    const double now = kind == TimeKind::Game ? gameNow_ : realNow_;
    // The due time counts from the current frame's time: 0.5 s asked for at game time 2.0 is due
    // at 2.5. The entry waits in incoming_ until a later frame admits it, so even a delay of 0
    // does not run in the frame that made it.
    incoming_.push_back(
        {{now + delaySeconds, nextSeq_++, index, target.generation}, kind, serial_, delaySeconds});
    return {index, target.generation};
}

Scheduler::TimerSlot Scheduler::freeTimer(uint32_t index) {
    TimerSlot& slot = timers_[index];
    if (!slot.isWait) --liveCalls_;
    --liveTimers_;
    const uint32_t generation = nextGeneration(slot.generation);
    // The old contents go to the caller, so the closure dies only after the slot, counters and
    // free list are consistent. Its destructor may schedule more calls, which can reuse this slot
    // or reallocate timers_.
    TimerSlot freed = std::exchange(slot, TimerSlot{});
    slot.generation = generation;
    freeTimers_.push_back(index);
    return freed;
}

bool Scheduler::timerLive(uint32_t index, uint32_t generation) const {
    return index < timers_.size() && timers_[index].live && timers_[index].generation == generation;
}

bool Scheduler::cancel(DelayedCallId id) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    // An id that already ran, was cancelled or belongs to a reused slot fails the generation test.
    // Slots that wake a coroutine are refused here; they are released through cancelWake.
    if (!timerLive(id.index, id.generation) || timers_[id.index].isWait) return false;
    freeTimer(id.index);
    return true;
}

int Scheduler::cancelByName(std::string_view name, const void* scope) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    if (name.empty()) return 0;
    int cancelled = 0;
    // An index loop that reads the size each time, because a closure freed by freeTimer may
    // schedule more and grow the table. The slot reference is not used after that call.
    for (uint32_t i = 0; i < timers_.size(); ++i) {
        const TimerSlot& slot = timers_[i];
        // The scope first: a pointer test spares most name comparisons of a scoped cancel.
        if (!slot.live || slot.isWait || (scope != nullptr && slot.scope != scope)) continue;
        if (slot.name != name) continue;
        freeTimer(i);
        ++cancelled;
    }
    return cancelled;
}

size_t Scheduler::pendingDelayedCalls() const {
    return liveCalls_;
}

void Scheduler::admitIncoming() {
    // Entries that must wait are moved to the front of the same vector and the rest is cut off at
    // the end; cancelled ones simply drop out.
    size_t kept = 0;
    for (IncomingTimer& in : incoming_) {
        if (!timerLive(in.entry.index, in.entry.generation)) continue;
        if (in.stamp >= serial_) {
            incoming_[kept++] = in;
            continue;
        }
        // Calls with an equal delay usually fall due in the order they were made, so appending to
        // a lane keeps it sorted without heap work. Whatever fits no lane goes to the heap of its
        // clock.
        if (Lane* lane = laneFor(in.kind, in.delay, in.entry.due)) {
            lane->entries.push_back(in.entry);
            continue;
        }
        auto& heap = in.kind == TimeKind::Game ? gameHeap_ : realHeap_;
        heap.push_back(in.entry);
        std::push_heap(heap.begin(), heap.end(), [](const auto& a, const auto& b) { return later(a, b); });
    }
    incoming_.resize(kept);
}

Scheduler::Lane* Scheduler::laneFor(TimeKind kind, double delay, double due) {
    // Refuses NaN and the negative delay with which runRepeating marks its entries; both go to a
    // heap.
    if (!(delay >= 0.0)) return nullptr;
    Lane* empty = nullptr;
    for (Lane& lane : lanes_) {
        // A lane must stay sorted by due time. With 0.5 s calls made at 1.0 and 1.2 it holds 1.5
        // and 1.7; had the clock gone back to 0.9, the new entry at 1.4 would be refused and go to
        // the heap.
        if (lane.kind == kind && lane.delay == delay)
            return lane.entries.empty() || lane.entries.back().due <= due ? &lane : nullptr;
        // Only remembered: a lane with the matching delay may still come later in the list. An
        // empty lane is relabelled for a new delay, which keeps the number of lanes low.
        if (empty == nullptr && lane.entries.empty()) empty = &lane;
    }
    if (empty == nullptr) {
        if (lanes_.size() >= kMaxLanes) return nullptr;
        empty = &lanes_.emplace_back();
    }
    empty->kind = kind;
    empty->delay = delay;
    return empty;
}

size_t Scheduler::laneEntries() const {
    size_t count = 0;
    for (const Lane& lane : lanes_)
        count += lane.entries.size();
    return count;
}

void Scheduler::collectDue(std::deque<TimerEntry>& lane, double now) {
    constexpr double kDueSlack = 1e-9;  // as for the heaps
    // The front entry is the earliest, so the loop can stop at the first one not yet due. Entries
    // of cancelled calls are dropped as they surface.
    while (!lane.empty() && lane.front().due <= now + kDueSlack) {
        const TimerEntry entry = lane.front();
        lane.pop_front();
        if (timerLive(entry.index, entry.generation)) batch_.push_back(entry);
    }
}

void Scheduler::collectDue(std::vector<TimerEntry>& heap, double now) {
    // Frame times are sums of float deltas (30 x 1/60 is 0.49999999999999994), so a call due at 0.5 s
    // counts as due within a nanosecond of it rather than a frame late.
    constexpr double kDueSlack = 1e-9;
    auto cmp = [](const auto& a, const auto& b) { return later(a, b); };
    while (!heap.empty() && heap.front().due <= now + kDueSlack) {
        std::pop_heap(heap.begin(), heap.end(), cmp);
        const TimerEntry entry = heap.back();
        heap.pop_back();
        if (timerLive(entry.index, entry.generation)) batch_.push_back(entry);
    }
}

void Scheduler::runDueTimers() {
    batch_.clear();
    collectDue(gameHeap_, gameNow_);
    collectDue(realHeap_, realNow_);
    for (Lane& lane : lanes_)
        collectDue(lane.entries, lane.kind == TimeKind::Game ? gameNow_ : realNow_);
    // Everything due this frame runs in scheduling order, not due order, since due times of the
    // two clocks cannot be compared. If a long frame makes seq 4 (due 0.9) and seq 10 (due 0.5)
    // both due, seq 4 runs first.
    std::sort(batch_.begin(), batch_.end(),
              [](const TimerEntry& a, const TimerEntry& b) { return a.seq < b.seq; });
    // Index loop: a call may schedule more calls, which land in incoming_, never in this batch.
    for (size_t i = 0; i < batch_.size(); ++i)
        runTimer(batch_[i]);
    batch_.clear();
}

void Scheduler::runTimer(const TimerEntry& entry) {
    // An earlier call of this batch may have cancelled this one.
    if (!timerLive(entry.index, entry.generation)) return;
    TimerSlot& slot = timers_[entry.index];
    if (slot.isWait) {
        // Copied out first, because freeTimer resets the slot. The slot is released before the
        // task resumes, as the task may start another timed wait at once.
        const detail::WaitToken token = slot.wait;
        freeTimer(entry.index);
        resumeWait(token);
        return;
    }
    if (slot.repeating) {
        runRepeating(entry);
        return;
    }
    // A one-shot call leaves the table before it runs, so it is no longer counted as pending and
    // cancelling it from its own action returns false. If the owner is gone, the action is
    // destroyed unrun.
    TimerSlot freed = freeTimer(entry.index);
    if (!ownerAlive(freed.owner, "Delayed call")) return;
    runAction(freed.action, freed.name);
}

void Scheduler::runRepeating(const TimerEntry& entry) {
    if (!ownerAlive(timers_[entry.index].owner, "Repeating call")) {
        freeTimer(entry.index);
        return;
    }
    // Held outside the slot while it runs: the action may cancel its own call, or schedule more.
    std::function<void()> action = std::move(timers_[entry.index].action);
    // Copied, since the slot may be freed by the action while the name is still needed for the
    // failure message.
    const std::string name = timers_[entry.index].name;
    runAction(action, name);
    if (!timerLive(entry.index, entry.generation)) return;  // cancelled by its own action
    // Looked up again after the action: calls it scheduled may have reallocated timers_.
    TimerSlot& slot = timers_[entry.index];
    slot.action = std::move(action);
    const double now = slot.kind == TimeKind::Game ? gameNow_ : realNow_;
    double due = now;
    if (slot.interval > 0.0) {
        // On the grid of the first due time; the ticks a long frame spanned are skipped, not run late.
        const double spanned = std::floor((now - entry.due) / slot.interval);
        // Due at 1.0 with interval 0.5 and run at 2.2: the floor of 2.4 is 2, so the next due time
        // is 1.0 + 3 * 0.5 = 2.5. The clamp to 0 covers a call run a hair before its due time
        // thanks to the slack, where the floor gives -1.
        due = entry.due + (std::max(spanned, 0.0) + 1.0) * slot.interval;
    }
    // Same slot and generation, so the caller's id stays valid across repeats. The current serial
    // as stamp limits the call to one run per frame, and the delay of -1 keeps it out of the
    // lanes.
    incoming_.push_back({{due, nextSeq_++, entry.index, entry.generation}, slot.kind, serial_, -1.0});
}

void Scheduler::runAction(const std::function<void()>& action, const std::string& name) {
    // Nothing escapes, so the rest of the batch still runs, and a repeating call that threw is
    // scheduled again.
    try {
        action();
    } catch (...) {
        if (name.empty()) {
            log::error("Delayed call failed: {}", describeException(std::current_exception()));
        } else {
            log::error("Delayed call \"{}\" failed: {}", name, describeException(std::current_exception()));
        }
    }
}

// Frees owned calls whose owner is gone early, instead of keeping what they hold until they fall due. A
// frame checks a bounded share of the slots, resuming where the last one stopped, so a few hundred calls
// are all checked every frame and many thousands within a few frames; a call that falls due still checks
// its owner before it runs.
void Scheduler::dropCallsOfGoneOwners() {
    const auto size = static_cast<uint32_t>(timers_.size());
    if (size == 0) return;
    uint32_t budget = std::min(size, kOwnerChecksPerFrame);
    if (sweepCursor_ >= size || size <= kOwnerChecksPerFrame) sweepCursor_ = 0;
    for (; budget > 0; --budget) {
        const uint32_t i = sweepCursor_;
        // Moved on before the owner is asked, and wrapped within the size read at the start, so
        // slots added during the sweep are left to a later frame.
        sweepCursor_ = i + 1 < size ? i + 1 : 0;
        if (!timers_[i].live || timers_[i].isWait || !timers_[i].owner) continue;
        if (ownerAlive(timers_[i].owner, "Delayed call")) continue;
        freeTimer(i);
    }
}

void Scheduler::compactHeaps() {
    auto cmp = [](const auto& a, const auto& b) { return later(a, b); };
    for (auto* heap : {&gameHeap_, &realHeap_}) {
        // Erasing breaks the heap order, hence the rebuild. The lanes need none: removing entries
        // from a sorted sequence leaves it sorted.
        std::erase_if(*heap, [this](const TimerEntry& e) { return !timerLive(e.index, e.generation); });
        std::make_heap(heap->begin(), heap->end(), cmp);
    }
    for (Lane& lane : lanes_)
        std::erase_if(lane.entries,
                      [this](const TimerEntry& e) { return !timerLive(e.index, e.generation); });
}

bool Scheduler::ownerAlive(const AliveCheck& owner, std::string_view what) {
    // No check means the work has no owner and counts as alive; a check that throws counts as
    // gone.
    if (!owner) return true;
    try {
        return owner();
    } catch (...) {
        log::error("{} owner check failed: {}", what, describeException(std::current_exception()));
        return false;
    }
}

// ---- Coroutine waits ----

detail::WaitToken Scheduler::registerWait(std::coroutine_handle<> handle, detail::RootState* root) {
    uint32_t index;
    if (!freeWaits_.empty()) {
        index = freeWaits_.back();
        freeWaits_.pop_back();
    } else {
        index = static_cast<uint32_t>(waits_.size());
        waits_.emplace_back();
    }
    WaitSlot& slot = waits_[index];
    slot.handle = handle;
    slot.root = root;
    slot.active = true;
    // The token pairs the index with the slot's current generation, so it stops matching once the
    // wait is resumed or cancelled, even when the slot is reused.
    return {index, slot.generation};
}

bool Scheduler::waitActive(detail::WaitToken token) const {
    return token.index < waits_.size() && waits_[token.index].active &&
           waits_[token.index].generation == token.generation;
}

void Scheduler::cancelWait(detail::WaitToken token) {
    if (!waitActive(token)) return;
    WaitSlot& slot = waits_[token.index];
    // Raising the generation turns every copy of the token stale at once, whether held by a timer,
    // a condition, the end-of-frame list or the posted queue. Those copies need no search; they do
    // nothing when their turn comes.
    slot = WaitSlot{{}, nullptr, nextGeneration(slot.generation), false};
    freeWaits_.push_back(token.index);
}

void Scheduler::resumeWait(detail::WaitToken token) {
    if (!waitActive(token)) return;
    const std::coroutine_handle<> handle = waits_[token.index].handle;
    detail::RootState& root = *waits_[token.index].root;
    // Released before resuming, with the handle and root already copied out: the task may register
    // its next wait, which can reuse this slot or reallocate waits_.
    cancelWait(token);
    resumeRoot(root, handle);
}

// ---- Roots ----

void Scheduler::spawn(Task<void> task, AliveCheck owner) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    startRoot(std::move(task), std::move(owner), "Task");
}

void spawn(Task<void> task, AliveCheck owner) {
    Scheduler::current().spawn(std::move(task), std::move(owner));
}

std::shared_ptr<detail::RootState> Scheduler::startRoot(Task<void> task, AliveCheck owner, const char* kind) {
    VEXBOLT_CHECK_THREAD(thread_, "the scheduler");
    if (!task.valid()) return nullptr;
    auto root = std::make_shared<detail::RootState>();
    root->scheduler = this;
    // The frame now belongs to the root, and finishRoot or destroyRoot frees it. The promise gets
    // a plain pointer back to the root.
    root->handle = task.release();
    root->handle.promise().root = root.get();
    root->owner = std::move(owner);
    root->id = nextRootId_++;
    root->kind = kind;
    roots_.emplace(root->id, root);
    // Runs the first step right away, after the root was listed, because finishing removes it from
    // the list. The returned root may therefore already be finished; only an empty task gives
    // null.
    resumeRoot(*root, root->handle);
    return root;
}

void Scheduler::resumeRoot(detail::RootState& root, std::coroutine_handle<> handle) {
    if (root.finished) return;
    auto keep = root.shared_from_this();
    if (!ownerAlive(root.owner, root.kind)) {
        destroyRoot(root);
        return;
    }
    root.running = true;
    // The handle may be that of a nested task, so completion is checked on the root's own frame.
    // It is checked before the stop flag: a task that asked to stop but still reached its end is
    // finished normally, and its error is logged.
    handle.resume();
    root.running = false;
    if (root.handle.done()) {
        finishRoot(root);
    } else if (root.stopRequested) {
        destroyRoot(root);
    }
}

void Scheduler::finishRoot(detail::RootState& root) {
    // Error and kind are read first, because the error lives in the frame destroyed below and
    // erasing the root may drop the last reference to its state.
    const std::exception_ptr error = root.handle.promise().error;
    const char* kind = root.kind;
    root.finished = true;
    std::exchange(root.handle, {}).destroy();
    roots_.erase(root.id);
    if (error) log::error("{} failed: {}", kind, describeException(error));
}

void Scheduler::destroyRoot(detail::RootState& root) {
    if (root.finished) return;
    if (root.running) {
        // A frame may only be destroyed while suspended, so a running task is marked instead and
        // freed by whoever resumed it, once it suspends.
        root.stopRequested = true;
        return;
    }
    auto keep = root.shared_from_this();
    // Set before the frame is destroyed: destructors run by it may try to stop this same root and
    // must find it already done.
    root.finished = true;
    const auto handle = std::exchange(root.handle, {});
    roots_.erase(root.id);
    // Destroying the frame destroys the tasks it awaits; their waits unregister themselves.
    handle.destroy();
}

// ---- Hooks for the awaitables ----

namespace detail {

DelayedCallId SchedulerHooks::scheduleWake(Scheduler& s, double seconds, TimeKind kind, WaitToken token) {
    Scheduler::TimerSlot slot;
    // As a wait, the slot is left out of the pending call count and cannot be cancelled by id or
    // name. It carries no owner check; resumeRoot asks the root's owner instead.
    slot.isWait = true;
    slot.wait = token;
    return s.addTimer(seconds, kind, std::move(slot));
}

void SchedulerHooks::cancelWake(Scheduler& s, DelayedCallId id) {
    // The id may be stale, for instance after the timer fired and its slot was reused; then
    // nothing happens.
    if (s.timerLive(id.index, id.generation)) s.freeTimer(id.index);
}

void SchedulerHooks::addCondition(Scheduler& s, WaitToken token, ConditionWait* wait) {
    // Stamped with the current serial, so the first poll comes in a later frame. The wait object
    // lives in the task's frame and is only read while the token is active.
    s.conditions_.push_back({token, wait, s.serial_});
}

void SchedulerHooks::postResume(Scheduler& s, WaitToken token) {
    Scheduler* scheduler = &s;
    // Only the token travels through the queue. If the wait is cancelled before the queue is
    // drained, resumeWait finds it stale and does nothing.
    s.postToMainThread([scheduler, token] { scheduler->resumeWait(token); });
}

}  // namespace detail

}  // namespace engine
