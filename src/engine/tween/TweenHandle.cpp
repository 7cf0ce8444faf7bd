// TweenHandle: options, callbacks, sequence building and control, each checked against the handle's
// generation so a stale handle does nothing.
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/ObjectLifeCheck.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

// An empty callback becomes a null pointer, so the node gets no callback at all instead of a
// shared wrapper around an empty one.
std::shared_ptr<const TweenCallback> share(TweenCallback callback) {
    if (!callback) return nullptr;
    return std::make_shared<const TweenCallback>(std::move(callback));
}

}  // namespace

bool TweenHandle::isActive() const {
    // A default handle has no manager, which counts as inactive; the generation tells this tween
    // from a later one in the same slot.
    return manager_ != nullptr && manager_->live(index_, generation_);
}

bool TweenHandle::isPlaying() const {
    if (manager_ == nullptr) return false;
    const TweenManager::Node* node = manager_->find(index_, generation_);
    if (node == nullptr) return false;
    // Inside a sequence the child's own playing flag is not asked: it must have time left and
    // every sequence above it must be playing. A child whose turn has not come, with its time
    // still at -1, thus counts as playing while its root runs. The parent's handle is built with
    // its current generation, so the lookup finds it.
    if (node->parent != TweenManager::kNoParent)
        return node->time < node->total() &&
               TweenHandle(manager_, node->parent, manager_->node(node->parent).generation).isPlaying();
    return node->playing && !node->completed;
}

bool TweenHandle::isComplete() const {
    if (manager_ == nullptr) return false;
    const TweenManager::Node* node = manager_->find(index_, generation_);
    if (node == nullptr) return false;
    // A child is judged by its time, so it can turn incomplete again if that time moves back; a
    // root goes by its completed flag.
    return node->parent != TweenManager::kNoParent ? node->time >= node->total() : node->completed;
}

bool TweenHandle::isSequence() const {
    if (manager_ == nullptr) return false;
    const TweenManager::Node* node = manager_->find(index_, generation_);
    return node != nullptr && node->sequence;
}

// ---- Options ----

namespace {

// Delay and loops shape a tween's place in time; they are fixed once it has started or joined a sequence.
bool timingOpen(const TweenManager::Node& node, const char* what) {
    // Time is tested beside started, so a tween whose clock has reached 0 is refused even if it
    // has not started. One in a sequence is refused because the sequence's entry holds its own
    // copy of the child's total, which a new delay or loop count would leave out of date.
    if (node.started || node.time >= 0.0 || node.parent != TweenManager::kNoParent) {
        log::warn("Tween: {} ignored once the tween has started or joined a sequence", what);
        return false;
    }
    return true;
}

}  // namespace

TweenHandle TweenHandle::setEase(Ease ease, float overshoot) const {
    TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr;
    // The options return the handle even when nothing was changed, so a chain of calls carries on
    // over a stale handle or a refused option.
    if (node != nullptr && node->sequence) {
        log::warn("Tween: setEase ignored on a sequence; ease the tweens inside it");
    } else if (node != nullptr) {
        node->ease = ease;
        // A NaN or infinite overshoot would spread through the back eases into the written values,
        // so the default takes its place.
        node->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
    }
    return *this;
}

TweenHandle TweenHandle::setDelay(float seconds) const {
    TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr;
    // Negative, NaN and infinite delays all become 0, which keeps the node's total free of them.
    if (node != nullptr && timingOpen(*node, "setDelay"))
        node->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    return *this;
}

TweenHandle TweenHandle::setLoops(int32_t loops, LoopType type) const {
    TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr;
    if (node != nullptr && timingOpen(*node, "setLoops")) {
        // Any negative count is stored as -1 and 0 is raised to 1: setLoops(-5) stores -1,
        // setLoops(0) stores 1.
        node->loops = loops < 0 ? -1 : std::max(loops, 1);
        node->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::setRelative(bool relative) const {
    TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr;
    if (node == nullptr) return *this;
    if (node->sequence || node->started) {
        log::warn("Tween: setRelative ignored on a sequence or a started tween");
        return *this;
    }
    node->relative = relative;
    return *this;
}

TweenHandle TweenHandle::from(bool relative) const {
    // Shares applyStart with setFromValue. The first flag tells them apart: here it is true and
    // the size and value are blanks, there it is false and the caller's value comes with its lane
    // count.
    if (manager_ != nullptr) manager_->applyStart(index_, generation_, true, relative, 0, TweenValue{});
    return *this;
}

TweenHandle TweenHandle::setFromValue(uint8_t size, const TweenValue& start) const {
    if (manager_ != nullptr) manager_->applyStart(index_, generation_, false, false, size, start);
    return *this;
}

TweenHandle TweenHandle::setIgnoreTimeScale(bool ignore) const {
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle TweenHandle::setTarget(const void* target, AliveCheck alive) const {
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr) {
        // unindexTarget gets only the node's index, so it runs while node->target still holds the
        // old target; indexing the new one comes last. An unchanged target skips all three steps,
        // though the check below is still replaced.
        if (node->target != target) {
            manager_->unindexTarget(index_);
            node->target = target;
            manager_->indexTarget(index_, target);
        }
        // A component's own check is a handle test the manager makes in place.
        using Check = TweenManager::Node::Check;
        // The pointer looks into `alive`, so the id and life are copied out at once. A root
        // sequence can step from its compact record with this kind of check or none, but not with
        // a Call check.
        if (const auto* own = alive.target<ObjectLifeCheck>()) {
            node->check = Check::Handle;
            node->checkId = own->id;
            node->checkLife = own->life;
            // Lets go of a function stored by an earlier setTarget, along with whatever it holds.
            if (node->generic) node->generic->alive = nullptr;
        } else {
            // The kind is settled before `alive` is moved from, since a moved-from function can no
            // longer be relied on to say whether it was set.
            node->check = alive ? Check::Call : Check::None;
            if (alive)
                node->makeGeneric().alive = std::move(alive);
            else if (node->generic)
                node->generic->alive = nullptr;
        }
    }
    return *this;
}

TweenHandle TweenHandle::setAutoKill(bool autoKill) const {
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->autoKill = autoKill;
    return *this;
}

TweenHandle TweenHandle::onStart(TweenCallback callback) const {
    // The member pointer picks the slot, so the five setters differ only in that argument, and
    // each replaces what its slot held before.
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->setCallback(&TweenManager::Node::Callbacks::onStart, share(std::move(callback)));
    return *this;
}

TweenHandle TweenHandle::onUpdate(TweenCallback callback) const {
    // On a root sequence, an onUpdate or onStepComplete keeps makeBatch from making a compact
    // record, so each step runs through the full playback. On a moving child, any callback does
    // the same.
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->setCallback(&TweenManager::Node::Callbacks::onUpdate, share(std::move(callback)));
    return *this;
}

TweenHandle TweenHandle::onStepComplete(TweenCallback callback) const {
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->setCallback(&TweenManager::Node::Callbacks::onStepComplete, share(std::move(callback)));
    return *this;
}

TweenHandle TweenHandle::onComplete(TweenCallback callback) const {
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->setCallback(&TweenManager::Node::Callbacks::onComplete, share(std::move(callback)));
    return *this;
}

TweenHandle TweenHandle::onKill(TweenCallback callback) const {
    if (TweenManager::Node* node = manager_ ? manager_->changing(index_, generation_) : nullptr)
        node->setCallback(&TweenManager::Node::Callbacks::onKill, share(std::move(callback)));
    return *this;
}

// ---- Sequences ----

TweenHandle TweenHandle::append(TweenHandle tween) const {
    // The place decides where the child goes, so append and join pass 0.0 as the time; only insert
    // hands on a time from the caller.
    if (manager_ != nullptr)
        manager_->insertChild(index_, generation_, TweenManager::Place::Append, 0.0, tween, "append");
    return *this;
}

TweenHandle TweenHandle::join(TweenHandle tween) const {
    if (manager_ != nullptr)
        manager_->insertChild(index_, generation_, TweenManager::Place::Join, 0.0, tween, "join");
    return *this;
}

TweenHandle TweenHandle::insert(float at, TweenHandle tween) const {
    if (manager_ != nullptr)
        manager_->insertChild(index_, generation_, TweenManager::Place::At, at, tween, "insert");
    return *this;
}

TweenHandle TweenHandle::appendInterval(float seconds) const {
    // One flag separates the two intervals: false adds at the end, true at the front.
    if (manager_ != nullptr) manager_->addInterval(index_, generation_, false, seconds);
    return *this;
}

TweenHandle TweenHandle::prependInterval(float seconds) const {
    if (manager_ != nullptr) manager_->addInterval(index_, generation_, true, seconds);
    return *this;
}

TweenHandle TweenHandle::appendCallback(TweenCallback callback) const {
    // With true the callback goes at the end and the time is a blank; insertCallback passes false
    // and its own time.
    if (manager_ != nullptr) manager_->insertCall(index_, generation_, true, 0.0, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::insertCallback(float at, TweenCallback callback) const {
    if (manager_ != nullptr) manager_->insertCall(index_, generation_, false, at, std::move(callback));
    return *this;
}

// ---- Control ----

void TweenHandle::kill(bool complete) const {
    // Everything after this line relies on the node being there, so a stale or refused handle must
    // leave here.
    if (manager_ == nullptr || manager_->controllable(index_, generation_, "kill") == nullptr) return;
    // A counter, not a flag, so that a kill made from inside another one leaves the outer count
    // standing. Each raise needs its matching drop, and collect() comes after the drop so that it
    // sees the depth from before this call.
    ++manager_->depth_;
    manager_->killNode(index_, complete);
    --manager_->depth_;
    manager_->collect();
}

void TweenHandle::complete() const {
    if (manager_ == nullptr || manager_->controllable(index_, generation_, "complete") == nullptr) return;
    manager_->completeNode(index_, false);
}

void TweenHandle::pause() const {
    // Only the flag changes. The node's time stays where it is, so play() goes on from the same
    // point.
    if (TweenManager::Node* node = manager_ ? manager_->controllable(index_, generation_, "pause") : nullptr)
        node->playing = false;
}

void TweenHandle::play() const {
    TweenManager::Node* node = manager_ ? manager_->controllable(index_, generation_, "play") : nullptr;
    // A completed tween stays stopped here, as setting the flag would not turn its time back;
    // restart() is the way to run it again.
    if (node != nullptr && !node->completed) node->playing = true;
}

void TweenHandle::restart() const {
    if (manager_ == nullptr || manager_->controllable(index_, generation_, "restart") == nullptr) return;
    manager_->restartNode(index_);
}

}  // namespace engine
