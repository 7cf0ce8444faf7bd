// TweenManager steady steps: a root sequence between two events of its timeline steps from a compact
// record instead of its nodes. The record is made after a step of the full playback and dropped by any
// change to the sequence or its children; a step it cannot take alone falls back to the full playback
// before it changes anything.
#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

using Batch = TweenManager::Batch;
using Kind = Batch::Kind;

// Where the playhead of a one-loop sequence stands on its timeline at `time` (from its delay on, before
// its end): the full playback's loop point and timeline position for loop 0.
[[gnu::always_inline]] inline double timelineAt(const Batch& batch, double time) {
    const double raw = std::max(time - batch.delay, 0.0) / batch.duration;
    return batch.duration * (raw < 1.0 ? raw : 1.0);
}

// The entry's local time for a playhead at `to`, as the full playback computes it.
[[gnu::always_inline]] inline double localAt(const Batch::Track& track, double to) {
    return to < track.at ? -1.0 : std::min(to - track.at, track.total);
}

// The value of a one-loop tween moving forward at `fraction`, as applyAt computes it for loop 0.
[[gnu::always_inline]] inline TweenValue valueAt(const Batch::Track& track, double fraction) {
    const float eased = evaluateEase(track.ease, static_cast<float>(fraction), track.overshoot);
    if (eased == 1.0f) return track.end;
    if (eased == 0.0f) return track.start;
    // All four lanes at once, those past the value's size zero as applyAt leaves them.
    TweenValue value;
    for (uint8_t c = 0; c < 4; ++c) {
        const float change = track.end.c[c] - track.start.c[c];
        const float lane = track.start.c[c] + change * eased;
        value.c[c] = c < track.size ? lane : 0.0f;
    }
    return value;
}

}  // namespace

void TweenManager::dropBatch(uint32_t index) {
    uint32_t root = index;
    while (node(root).parent != kNoParent)
        root = node(root).parent;
    Node& top = node(root);
    if (top.batchSlot == kNoBatch) return;
    // The playback's times go back into the nodes before anything else reads them.
    Batch& batch = batches_[top.batchSlot];
    batch.node->time = batch.time;
    for (uint8_t i = 0; i < batch.count; ++i) {
        const Batch::Track& track = batch.tracks[i];
        if (track.kind != Kind::Moving) continue;
        track.entry->time = track.time;
        track.child->time = track.time;
    }
    batch.valid = false;
    freeBatches_.push_back(top.batchSlot);
    top.batchSlot = kNoBatch;
}

void TweenManager::makeBatch(uint32_t index, uint32_t generation) {
    if (cursor_ >= roots_.size() || roots_[cursor_].index != index) return;
    Node& node = this->node(index);
    // The state in which a step of the full playback only moves the children, fires nothing and finishes
    // nothing; the callbacks it would fire with nothing set are no-ops.
    constexpr uint8_t kStepCallbacks = (1u << 1) | (1u << 2);  // onUpdate, onStepComplete
    const bool steady = node.sequence && node.parent == kNoParent && node.playing && !node.completed &&
                        !node.busy && node.pending == Pending::None && node.started && node.startFired &&
                        node.loops == 1 && node.duration > 0.0 && node.time >= node.delay &&
                        node.time < node.total() && (node.callbackBits & kStepCallbacks) == 0 &&
                        (node.check == Node::Check::None || node.check == Node::Check::Handle) &&
                        node.entries.size() - node.firstMoving <= Batch::kTracks;
    if (!steady) {
        dropBatch(index);
        return;
    }
    Batch made;
    made.root = index;
    made.generation = generation;
    made.valid = true;
    made.real = node.ignoreTimeScale;
    made.check = node.check;
    made.checkId = node.checkId;
    made.checkLife = node.checkLife;
    made.time = node.time;
    made.delay = node.delay;
    made.duration = node.duration;
    made.total = node.total();
    made.node = &node;
    for (size_t i = node.firstMoving; i < node.entries.size(); ++i) {
        Entry& entry = node.entries[i];
        Batch::Track& track = made.tracks[made.count++];
        track.at = entry.at;
        track.entry = &entry;
        if (entry.child == kNoParent) {
            track.kind = Kind::Callback;
            continue;
        }
        Node& child = this->node(entry.child);
        track.total = entry.total;
        track.time = entry.time;
        track.child = &child;
        const bool still = entry.time < 0.0 || entry.time == entry.total;
        if (still) {
            track.kind = Kind::Still;
            continue;
        }
        // A child in motion: only a plain write of a forward tween in its only loop, nothing to fire.
        const bool plain = !child.sequence && child.started && child.startFired && child.callbackBits == 0 &&
                           !child.detached && child.loops == 1 && child.check == Node::Check::Access &&
                           child.access.write != nullptr && child.access.plain && child.duration > 0.0 &&
                           child.time == entry.time && child.time >= child.delay;
        if (!plain) {
            dropBatch(index);
            return;
        }
        track.kind = Kind::Moving;
        track.size = child.size;
        track.ease = child.ease;
        track.overshoot = child.overshoot;
        track.delay = child.delay;
        track.duration = child.duration;
        track.start = child.start;
        track.end = child.end;
        track.id = child.access.id;
        track.life = child.access.life;
        track.write = child.access.write;
    }
    if (node.batchSlot == kNoBatch) {
        if (!freeBatches_.empty()) {
            node.batchSlot = freeBatches_.back();
            freeBatches_.pop_back();
        } else {
            node.batchSlot = static_cast<uint32_t>(batches_.size());
            batches_.emplace_back();
        }
    }
    batches_[node.batchSlot] = made;
    roots_[cursor_].batch = node.batchSlot;
}

bool TweenManager::stepBatch(Batch& batch, double dt) {
    const double target = std::min(std::max(batch.time, 0.0) + dt, batch.total);
    if (target == batch.time) return true;  // nothing moves: the full playback returns at once too
    const bool steady = decideBatch(batch, target);
    if (!steady) dropBatch(batch.root);
    return steady;
}

bool TweenManager::decideBatch(Batch& batch, double target) {
    if (!(target < batch.total)) return false;
    if (batch.check == Node::Check::Handle &&
        detail::registry().get(batch.checkId, batch.checkLife) == nullptr)
        return false;
    const double from = timelineAt(batch, batch.time);
    const double to = timelineAt(batch, target);
    // Decide first: every entry must stay as the record has it but for the moving children's times.
    double locals[Batch::kTracks];
    if (from != to) {
        for (uint8_t i = 0; i < batch.count; ++i) {
            const Batch::Track& track = batch.tracks[i];
            if (track.kind == Kind::Callback) {
                // Due, or passed at the front (the playback would step over it): the full playback.
                if ((from < track.at && track.at <= to) || (i == 0 && track.at <= to)) return false;
                continue;
            }
            // A child at its end at the front is stepped over by the full playback.
            if (i == 0 && track.time == track.total) return false;
            const double local = localAt(track, to);
            locals[i] = local;
            if (local == track.time) continue;
            if (track.kind == Kind::Still) return false;
            if (!(local > track.time && local < track.delay + track.duration) || local == track.total)
                return false;
        }
    }
    // The nodes' times are brought up to date when the record is dropped.
    batch.time = target;
    if (from == to) return true;
    bool cutLoose = false;
    detail::Registry& registry = detail::registry();
    for (uint8_t i = 0; i < batch.count; ++i) {
        Batch::Track& track = batch.tracks[i];
        if (track.kind != Kind::Moving || locals[i] == track.time) continue;
        const double local = locals[i];
        track.time = local;
        Object* object = registry.get(track.id, track.life);
        if (object == nullptr) {
            // A gone target cuts the child loose, as its own write would.
            track.child->detached = true;
            cutLoose = true;
            continue;
        }
        const TweenValue value = valueAt(track, (local - track.delay) / track.duration);
        try {
            track.write(*object, value);
        } catch (const std::exception& e) {
            log::error("Tween: setting the value failed, the tween leaves its target alone: {}", e.what());
            track.child->detached = true;
            cutLoose = true;
        } catch (...) {
            log::error("Tween: setting the value failed, the tween leaves its target alone");
            track.child->detached = true;
            cutLoose = true;
        }
    }
    if (cutLoose) dropBatch(batch.root);
    return true;
}

}  // namespace engine
