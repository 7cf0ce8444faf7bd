// TweenManager: the node pool, life cycle (kill, complete, restart), sequence building and the update loop.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

// The pointer lives in a function so that Scope, current() and the destructor share one variable,
// created on first use. Null means no Scope is in force, and current() then falls back to
// processManager().
TweenManager*& scopedManager() {
    static TweenManager* current = nullptr;
    return current;
}

TweenManager& processManager() {
    static TweenManager manager;
    return manager;
}

constexpr size_t kPrefetchAhead = 4;

// Negative, NaN and infinite spans count as 0.
double sanitizeSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

}  // namespace

TweenManager::TweenManager() : byTarget_(std::make_unique<TargetIndex>()) {}

// Clears the scoped pointer when it names this manager, so current() falls back to the
// process-wide one instead of returning a destroyed object.
TweenManager::~TweenManager() {
    if (scopedManager() == this) scopedManager() = nullptr;
}

TweenManager& TweenManager::current() {
    TweenManager* scoped = scopedManager();
    return scoped != nullptr ? *scoped : processManager();
}

// Scopes nest like a stack: each remembers the pointer it replaced and its destructor puts that
// back. They must therefore end in the reverse of the order they began, or an older manager
// becomes current again.
TweenManager::Scope::Scope(TweenManager& manager) : previous_(scopedManager()) {
    scopedManager() = &manager;
}

TweenManager::Scope::~Scope() {
    scopedManager() = previous_;
}

// ---- Pool ----

TweenHandle TweenManager::create(uint8_t size, TweenGetter get, TweenSetter set, const TweenValue& end,
                                 float duration) {
    // The reference taken next stays good through addRoot because nodes sit in fixed chunks. A
    // tween made with neither getter nor setter gets no Generic part.
    const uint32_t index = allocate(false);
    Node& node = this->node(index);
    node.size = size;
    if (get || set) {
        Node::Generic& generic = node.makeGeneric();
        generic.get = std::move(get);
        generic.set = std::move(set);
    }
    node.given = end;
    node.duration = sanitizeSeconds(duration);
    addRoot(index);
    return TweenHandle(this, index, node.generation);
}

TweenHandle TweenManager::to(const void* target, const TweenAccess& access, uint8_t size,
                             const TweenValue& end, float duration) {
    const uint32_t index = allocate(false);
    Node& node = this->node(index);
    node.size = size;
    node.access = access;
    node.given = end;
    node.duration = sanitizeSeconds(duration);
    addRoot(index);
    // indexTarget only queues the node; the lookup structure is filled when killByTarget or
    // completeByTarget asks for it. Check::Access makes targetAlive look the object up by the id
    // and life held in access.
    node.target = target;
    indexTarget(index, target);
    node.check = Node::Check::Access;
    return TweenHandle(this, index, node.generation);
}

TweenHandle TweenManager::sequence() {
    const uint32_t index = allocate(true);
    addRoot(index);
    return TweenHandle(this, index, node(index).generation);
}

// Takes the most recently freed node, or else the next unused index. Freed nodes were already
// reset by collect(), so just the two flags are set here and the generation carries on from the
// previous use.
uint32_t TweenManager::allocate(bool sequence) {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = nodeCount_++;
        // True at the first index of a chunk: with 256 nodes per chunk, indices 0, 256 and 512
        // each add one. Existing chunks do not move, which keeps Node references valid while
        // callbacks create tweens.
        if ((index & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<Node[]>(kChunkSize));
    }
    Node& node = this->node(index);
    node.live = true;
    node.sequence = sequence;
    return index;
}

// Orders grow with every root. Those made during an update wait in pending_ and are appended
// afterwards, so roots_ stays sorted by order, which the binary search in relist() depends on.
void TweenManager::addRoot(uint32_t index) {
    Node& node = this->node(index);
    node.order = nextOrder_++;
    node.listed = true;
    const RootRef ref{index, node.generation, node.order};
    (updating_ ? pending_ : roots_).push_back(ref);
    ++liveRoots_;
}

void TweenManager::relist(uint32_t index) {
    Node& node = this->node(index);
    // A kept root that completed and restarts before the update's final sweep is still listed;
    // adding it again would make it advance twice per update.
    if (node.listed || node.parent != kNoParent) return;
    node.listed = true;
    const RootRef ref{index, node.generation, node.order};
    const auto at = std::lower_bound(roots_.begin(), roots_.end(), ref.order,
                                     [](const RootRef& r, uint64_t order) { return r.order < order; });
    const auto position = static_cast<size_t>(at - roots_.begin());
    roots_.insert(at, ref);
    if (!updating_) return;
    // The running update visits it if it comes after the root being updated, as it did before leaving.
    ++updateCount_;
    // Inserting at or before the cursor shifts the current root up by one. With cursor_ at 3 and
    // an insertion at 1, the current root moves to 4, so cursor_ follows it; an insertion at 5 is
    // still visited in this update.
    if (position <= cursor_) ++cursor_;
}

void TweenManager::indexTarget(uint32_t index, const void* target) {
    if (target == nullptr) return;
    unindexed_.push_back(NodeRef{index, node(index).generation});
}

// A node can be queued more than once or die before it is indexed. The generation check in find()
// drops dead ones, and a set targetList shows that the node is already in a list.
void TweenManager::indexPendingTargets() {
    for (const NodeRef& ref : unindexed_) {
        Node* node = find(ref.index, ref.generation);
        if (node == nullptr || node->target == nullptr || node->targetList != nullptr) continue;
        auto [found, added] = byTarget_->lists.try_emplace(node->target);
        TargetIndex::Indices& list = found->second;
        // A list found empty was counted in emptyTargets when its last tween left, so it is taken
        // off that count before it is used again.
        if (!added && list.empty()) --byTarget_->emptyTargets;
        list.insert(ref.index);
        node->targetList = &list;
    }
    unindexed_.clear();
}

void TweenManager::unindexTarget(uint32_t index) {
    Node& node = this->node(index);
    TargetIndex::Indices* listed = node.targetList;
    // Cleared before the list is touched, because the sweep below may erase the list itself.
    node.targetList = nullptr;
    if (node.target == nullptr || listed == nullptr) return;
    TargetIndex::Indices& list = *listed;
    if (!list.erase(index) || !list.empty()) return;
    auto& lists = byTarget_->lists;
    // An empty list stays for the target's next tween (pooled objects reuse theirs); they are dropped
    // together once they are most of the index.
    size_t& empty = byTarget_->emptyTargets;
    // Both conditions must hold: 1025 empty lists out of 2000 are swept (2050 > 2000), while 1025
    // out of 3000 stay. The cost of walking the index is thus spread over many removals.
    if (++empty > 1024 && empty * 2 > lists.size()) {
        std::erase_if(lists, [](const auto& entry) { return entry.second.empty(); });
        empty = 0;
    }
}

uint32_t TweenManager::nextWithTarget(const void* target, uint32_t after, uint32_t limit) {
    // Tweens a callback made on the way are met as well.
    indexPendingTargets();
    auto found = byTarget_->lists.find(target);
    if (found == byTarget_->lists.end()) return kNoParent;
    const TargetIndex::Indices& list = found->second;
    // The search resumes by index value, not by a kept iterator, since callbacks between two calls
    // may change the list. For a list of 3, 7, 12 with after = 7, the result is 12, or kNoParent
    // if limit is 12.
    const uint32_t* at =
        after == kNoParent ? list.begin() : std::upper_bound(list.begin(), list.end(), after);
    return at != list.end() && *at < limit ? *at : kNoParent;
}

TweenManager::Node* TweenManager::controllable(uint32_t index, uint32_t generation, const char* what) {
    Node* node = find(index, generation);
    if (node == nullptr) return nullptr;
    if (node->parent != kNoParent) {
        log::warn("Tween: {} ignored on a tween inside a sequence; control the sequence", what);
        return nullptr;
    }
    // The steady record is dropped before the caller gets the node, so the node's own times and
    // flags are what it reads and changes.
    dropBatch(index);
    return node;
}

TweenManager::Node* TweenManager::changing(uint32_t index, uint32_t generation) {
    Node* node = find(index, generation);
    if (node != nullptr) dropBatch(index);
    return node;
}

// Handles read inactive at once; the record itself is reset and reused only once nothing runs that may
// still be reading it (a callback of this very tween, an update loop).
void TweenManager::destroy(uint32_t index) {
    Node& node = this->node(index);
    if (!node.live) return;
    dropBatch(index);
    // Must come before the record is reset, as it needs the node's target and targetList to take
    // the index out of the lookup.
    unindexTarget(index);
    node.live = false;
    // Zero is skipped on wrap-around because it is the generation of a default-constructed handle.
    if (++node.generation == 0) node.generation = 1;
    graveyard_.push_back(index);
    // Children were taken off liveRoots_ when they joined their sequence, so subtracting them here
    // would count them twice.
    if (node.parent == kNoParent) --liveRoots_;
    for (const Entry& entry : node.entries)
        if (entry.child != kNoParent) destroy(entry.child);
}

void TweenManager::collect() {
    if (depth_ != 0) return;
    ++depth_;  // a captured object's destructor may call back into the manager
    while (!graveyard_.empty()) {
        const uint32_t index = graveyard_.back();
        graveyard_.pop_back();
        Node& node = this->node(index);
        const uint32_t generation = node.generation;
        // Resetting the record destroys its callbacks and captures. The index joins free_ only
        // afterwards, so a destructor that creates a tween cannot be handed the node being reset.
        // The generation is carried over to keep old handles inactive.
        node = Node{};
        node.generation = generation;
        free_.push_back(index);
    }
    --depth_;
}

// ---- Life ----

void TweenManager::killSilently(uint32_t index) {
    destroy(index);
}

void TweenManager::killNode(uint32_t index, bool complete) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    // Completing first is safe even from the tween's own callback: the kill below ends the outer playback.
    if (complete && !node.completed) completeNode(index, true);
    // Completing a tween with autoKill already kills it and fires onKill through finish(); this
    // check prevents a second kill and a second onKill.
    if (!live(index, generation)) return;
    // Destroyed before the callback runs, so onKill sees the handle as inactive. The node's
    // callbacks can still be read, since destroy() leaves the record's contents for collect() to
    // clear.
    destroy(index);
    fire(index, generation, node.callback(&Node::Callbacks::onKill));
}

void TweenManager::completeNode(uint32_t index, bool evenIfBusy) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    if (node.completed) return;
    dropBatch(index);
    // Reached when one of the tween's own callbacks completes it during playback. A kept tween
    // defers the request to runPending(), because it goes on living after the outer playback; one
    // with autoKill completes at once and its kill ends that playback.
    if (node.busy && !evenIfBusy && !node.autoKill) {
        node.pending = Pending::Complete;
        return;
    }
    double end = node.total();
    // An endless tween goes to the end of its current loop. With delay 0.5, duration 2 and time 5,
    // into is 4.5, which rounds up to 3 loops and gives 6.5. During the delay into is 0 and the
    // first loop's end is used.
    if (node.infinite()) {
        const double into = std::max(node.time - node.delay, 0.0);
        end = node.delay + std::max(1.0, std::ceil(into / node.duration)) * node.duration;
    }
    ++depth_;
    const bool wasBusy = node.busy;
    // While busy is set, update() skips the node and a restart from a callback is deferred. It is
    // not restored when gotoTime returns false, since the node was killed and its record awaits
    // collect().
    node.busy = true;
    bool ok = gotoTime(index, end);
    if (ok) {
        node.busy = wasBusy;
        if (node.infinite()) ok = fire(index, generation, node.callback(&Node::Callbacks::onComplete));
    }
    if (ok) finish(index);
    --depth_;
    collect();
}

void TweenManager::restartNode(uint32_t index) {
    Node& node = this->node(index);
    dropBatch(index);
    // A restart from the tween's own callback cannot rewind times that the outer playback is still
    // using, so it is left to runPending().
    if (node.busy) {
        node.pending = Pending::Restart;
        return;
    }
    ++depth_;
    node.busy = true;
    if (gotoTime(index, -1.0)) {
        node.busy = false;
        node.completed = false;
        node.playing = true;
        // The end of an update removes completed roots from roots_, so a kept tween must be listed
        // again or it would be marked playing without being advanced.
        relist(index);
    }
    --depth_;
    collect();
}

// A kept tween stays live and can be restarted, but playing and completed now make update() pass
// over it. The kill passes false because the end has already been reached.
void TweenManager::finish(uint32_t index) {
    Node& node = this->node(index);
    node.completed = true;
    node.playing = false;
    if (node.autoKill) killNode(index, false);
}

void TweenManager::runPending(uint32_t index) {
    Node& node = this->node(index);
    const Pending pending = node.pending;
    // Cleared before acting, so a request made by a callback during the completion or restart is
    // stored as a new one and not wiped.
    node.pending = Pending::None;
    if (pending == Pending::Complete) completeNode(index, false);
    if (pending == Pending::Restart) restartNode(index);
}

// ---- Update ----

void TweenManager::update(double gameDelta, double realDelta) {
    if (updating_) {
        log::warn("Tween: update called from inside a tween update; ignored");
        return;
    }
    // Both deltas are scaled once up front, so a callback that calls setTimeScale affects the next
    // update, not the rest of this one.
    const double game = sanitizeSeconds(gameDelta) * static_cast<double>(timeScale_);
    const double real = sanitizeSeconds(realDelta) * static_cast<double>(timeScale_);
    updating_ = true;
    ++depth_;
    updateCount_ = roots_.size();  // tweens made from here on wait in pending_
    for (cursor_ = 0; cursor_ < updateCount_; ++cursor_) {
        // Copied, not referenced: a callback may restart a tween, and relist() then inserts into
        // roots_ and may reallocate it.
        const RootRef ref = roots_[cursor_];
        // Records sit apart from one another: the one a few roots ahead is fetched meanwhile.
        if (cursor_ + kPrefetchAhead < updateCount_) {
            const uint32_t ahead = roots_[cursor_ + kPrefetchAhead].batch;
            if (ahead != kNoBatch) {
                const char* record = reinterpret_cast<const char*>(&batches_[ahead]);
                for (size_t line = 0; line < sizeof(Batch); line += 64)
                    __builtin_prefetch(record + line);
            }
        }
        if (ref.batch != kNoBatch) {
            Batch& batch = batches_[ref.batch];
            // The root and generation are compared because the record may no longer belong to this
            // root. When stepBatch refuses, control falls through to the full playback below.
            if (batch.valid && batch.root == ref.index && batch.generation == ref.generation &&
                stepBatch(batch, batch.real ? real : game))
                continue;
        }
        Node* node = find(ref.index, ref.generation);
        // Skips roots that have since joined a sequence, are paused or completed, or are busy, as
        // when a callback run by complete() outside an update calls update().
        if (node == nullptr || node->parent != kNoParent || !node->playing || node->completed || node->busy)
            continue;
        // The full playback reads the nodes' times: a record left over brings them up to date first.
        if (node->batchSlot != kNoBatch) dropBatch(ref.index);
        // Checked before advancing, so a tween whose owner is gone is removed without its setter,
        // onComplete or onKill being called.
        if (!targetAlive(*node)) {
            killSilently(ref.index);
            continue;
        }
        advance(ref.index, node->ignoreTimeScale ? real : game);
        // A callback may have moved the roots: cursor_ still names this one.
        if (node->sequence && live(ref.index, ref.generation)) makeBatch(ref.index, ref.generation);
    }
    updating_ = false;
    // Drops dead roots, those now inside a sequence and completed kept ones. Paused roots stay.
    // Clearing listed is what lets relist() bring a kept one back.
    std::erase_if(roots_, [this](const RootRef& ref) {
        // A valid record stands for a live, playing root.
        if (ref.batch != kNoBatch) {
            const Batch& batch = batches_[ref.batch];
            if (batch.valid && batch.root == ref.index && batch.generation == ref.generation) return false;
        }
        Node* node = find(ref.index, ref.generation);
        if (node == nullptr) return true;
        if (node->parent == kNoParent && !node->completed) return false;
        node->listed = false;
        return true;
    });
    roots_.insert(roots_.end(), pending_.begin(), pending_.end());
    // For example, with 3000 nodes in use the queue is pruned once it passes 6000 entries; below
    // 4097 it is left alone whatever the node count.
    pending_.clear();
    // Targets of tweens that ended before any lookup by target are dropped unindexed.
    if (unindexed_.size() > 4096 && unindexed_.size() > 2 * (nodeCount_ - free_.size())) {
        std::erase_if(unindexed_, [this](const NodeRef& ref) {
            const Node* node = find(ref.index, ref.generation);
            return node == nullptr || node->target == nullptr || node->targetList != nullptr;
        });
    }
    --depth_;
    collect();
}

bool TweenManager::targetAlive(Node& node) {
    switch (node.check) {
        case Node::Check::None:
            return true;
        case Node::Check::Handle:
            return detail::registry().get(node.checkId, node.checkLife) != nullptr;
        case Node::Check::Access:
            return detail::registry().get(node.access.id, node.access.life) != nullptr;
        case Node::Check::Call:
            break;
    }
    try {
        // Without a generic part or an alive function the target counts as dead. An exception from
        // the check also yields false, so the tween is dropped and the update goes on.
        return node.generic && node.generic->alive && node.generic->alive();
    } catch (const std::exception& e) {
        log::error("Tween: target check failed, the tween is dropped: {}", e.what());
    } catch (...) {
        log::error("Tween: target check failed, the tween is dropped");
    }
    return false;
}

// The pointer must not be null, as it is dereferenced untested. Exceptions end here, so one
// failing callback does not stop the playback or update that called it.
void runTweenCallback(const std::shared_ptr<const TweenCallback>& callback) {
    // Held here so the callback may replace itself or free its tween while it runs.
    const std::shared_ptr<const TweenCallback> running = callback;
    try {
        (*running)();
    } catch (const std::exception& e) {
        log::error("Tween: callback failed: {}", e.what());
    } catch (...) {
        log::error("Tween: callback failed with an unknown exception");
    }
}

// ---- By target ----

int32_t TweenManager::killByTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    // Holding depth_ above 0 keeps killed nodes from being recycled during the walk, so an index
    // cannot turn into a different tween halfway through.
    ++depth_;
    int32_t count = 0;
    // In index order, as a walk of every node would meet them; one a callback retargets or adds ahead is met
    // too.
    const uint32_t size = nodeCount_;
    for (uint32_t i = nextWithTarget(target, kNoParent, size); i != kNoParent;
         i = nextWithTarget(target, i, size)) {
        Node& node = this->node(i);
        if (node.parent != kNoParent) {
            // The child is not killed, which would leave a hole in its sequence's timeline; it is
            // marked detached and is not included in the returned count.
            node.detached = true;
            dropBatch(i);
            continue;
        }
        ++count;
        killNode(i, complete);
    }
    --depth_;
    collect();
    return count;
}

int32_t TweenManager::completeByTarget(const void* target) {
    if (target == nullptr) return 0;
    ++depth_;
    int32_t count = 0;
    const uint32_t size = nodeCount_;
    for (uint32_t i = nextWithTarget(target, kNoParent, size); i != kNoParent;
         i = nextWithTarget(target, i, size)) {
        Node& node = this->node(i);
        // Children follow their sequence, and completed kept tweens have nothing left to do;
        // neither is counted.
        if (node.parent != kNoParent || node.completed) continue;
        ++count;
        completeNode(i, false);
    }
    --depth_;
    collect();
    return count;
}

int32_t TweenManager::killAll(bool complete) {
    ++depth_;
    int32_t count = 0;
    // The size is fixed beforehand, so nodes that callbacks add past it are not visited. Children
    // need no kill of their own because destroy() takes them along with their sequence.
    const uint32_t size = nodeCount_;
    for (uint32_t i = 0; i < size; ++i) {
        Node& node = this->node(i);
        if (!node.live || node.parent != kNoParent) continue;
        ++count;
        killNode(i, complete);
    }
    --depth_;
    collect();
    return count;
}

void TweenManager::setTimeScale(float scale) {
    // Zero is accepted and freezes every tween; infinity is refused along with negative values and
    // NaN.
    if (!std::isfinite(scale) || scale < 0.0f) {
        log::warn("Tween: time scale {} refused; it stays {}", scale, timeScale_);
        return;
    }
    timeScale_ = scale;
}

// ---- Sequence building ----

TweenManager::Node* TweenManager::buildable(uint32_t sequence, uint32_t generation, const char* what) {
    Node* node = find(sequence, generation);
    if (node == nullptr) return nullptr;
    if (!node->sequence) {
        log::warn("Tween: {} ignored: the handle is not a sequence", what);
        return nullptr;
    }
    // Both tests are needed: time leaves -1 as soon as the sequence begins to wait out its delay,
    // before it counts as started.
    if (node->started || node->time >= 0.0) {
        log::warn("Tween: {} ignored: the sequence is already playing", what);
        return nullptr;
    }
    return node;
}

void TweenManager::insertChild(uint32_t sequence, uint32_t generation, Place place, double at,
                               TweenHandle child, const char* what) {
    Node* seq = buildable(sequence, generation, what);
    if (seq == nullptr) return;
    Node* node = child.manager_ == this ? find(child.index_, child.generation_) : nullptr;
    if (node == nullptr) {
        log::warn("Tween: {} of an inactive tween or one of another manager ignored", what);
        return;
    }
    if (child.index_ == sequence || node->parent != kNoParent || node->started || node->time >= 0.0) {
        log::warn("Tween: {} ignored: the tween is already playing or in a sequence", what);
        return;
    }
    // An endless child would have no finite total, and the sequence's duration is computed from
    // that total below.
    if (node->loops < 0) {
        log::warn("Tween: a tween looping forever plays its loop once inside a sequence");
        node->loops = 1;
    }
    // With a duration of 2, appending a 1.5 s tween places it at 2 and extends the sequence to
    // 3.5. Joining a 3 s tween then also starts at 2 and extends it to 5.
    if (place == Place::Append) at = seq->duration;
    if (place == Place::Join) at = seq->lastInsert;
    at = sanitizeSeconds(at);
    // The child's entry in roots_ is left in place: update() skips nodes with a parent and removes
    // the entry in its final sweep.
    node->parent = sequence;
    --liveRoots_;
    seq->entries.push_back(Entry{at, child.index_, nullptr, node->time, node->total()});
    seq->lastInsert = at;
    seq->duration = std::max(seq->duration, at + node->total());
}

void TweenManager::insertCall(uint32_t sequence, uint32_t generation, bool append, double at,
                              TweenCallback callback) {
    Node* seq = buildable(sequence, generation, append ? "appendCallback" : "insertCallback");
    if (seq == nullptr || !callback) return;
    at = append ? seq->duration : sanitizeSeconds(at);
    seq->entries.push_back(Entry{at, kNoParent, std::make_shared<const TweenCallback>(std::move(callback))});
    // A callback past the end stretches the sequence: one at 4 in a 3 s sequence makes it 4 s
    // long. lastInsert is left alone, so a later join still lines up with the last tween or
    // interval.
    seq->duration = std::max(seq->duration, at);
}

void TweenManager::addInterval(uint32_t sequence, uint32_t generation, bool prepend, double seconds) {
    Node* seq = buildable(sequence, generation, prepend ? "prependInterval" : "appendInterval");
    if (seq == nullptr) return;
    seconds = sanitizeSeconds(seconds);
    // Prepending 1 s moves entries at 0 and 2 to 1 and 3. lastInsert then names the interval's own
    // start, 0, just as appending sets it to the old end, so a join runs alongside the interval.
    if (prepend) {
        for (Entry& entry : seq->entries)
            entry.at += seconds;
        seq->lastInsert = 0.0;
    } else {
        seq->lastInsert = seq->duration;
    }
    seq->duration += seconds;
}

// ---- Start values given up front ----

void TweenManager::applyStart(uint32_t index, uint32_t generation, bool fromCurrent, bool relative,
                              uint8_t size, const TweenValue& start) {
    Node* node = find(index, generation);
    if (node == nullptr) return;
    const char* what = fromCurrent ? "from" : "setFrom";
    if (node->sequence || node->started || node->time >= 0.0) {
        log::warn("Tween: {} ignored: only a tween that has not started yet can take a start value", what);
        return;
    }
    if (!fromCurrent && size != node->size) {
        log::warn("Tween: {} ignored: the value has {} components, the tween {}", what, size, node->size);
        return;
    }
    // Reading and writing the value may run the caller's code, which may kill this tween. The
    // raised depth_ keeps the record intact until the live() check below.
    ++depth_;
    if (fromCurrent) {
        TweenValue current;
        if (readValue(index, current)) {
            // The given value becomes the start and the current one the end. With a current value
            // of 10 and 4 given, the tween runs from 4 to 10, or from 14 to 10 when relative.
            node->start = node->given;
            if (relative)
                for (uint8_t c = 0; c < node->size; ++c)
                    node->start.c[c] += current.c[c];
            node->end = current;
            node->endFixed = true;
        }
    } else {
        node->start = start;
    }
    if (live(index, generation)) {
        node->startGiven = true;
        writeValue(index, node->start);
    }
    --depth_;
    collect();
}

}  // namespace engine
