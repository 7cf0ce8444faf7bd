// TweenManager playback: moving a tween or a sequence (and the children it owns) to a local time, with
// eases, loops, start values and the callbacks passed on the way.
#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

struct LoopPoint {
    int64_t loop;
    double fraction;  // 0..1 into that loop
};

template <typename Node>
[[gnu::always_inline]] inline LoopPoint loopPoint(const Node& node, double time) {
    const int32_t loops = node.effectiveLoops();
    if (node.duration <= 0.0 || (loops >= 0 && time >= node.total())) return {std::max(loops, 1) - 1, 1.0};
    const double raw = std::max(time - node.delay, 0.0) / node.duration;
    // One loop: what the steps below come to, without the floor.
    if (loops == 1) return {0, raw < 1.0 ? raw : 1.0};
    double loop = std::floor(raw);
    double fraction = raw - loop;
    // A loop boundary shows the end of the loop that finished there.
    if (fraction == 0.0 && loop > 0.0) {
        loop -= 1.0;
        fraction = 1.0;
    }
    if (loops >= 0 && loop >= loops) return {loops - 1, 1.0};
    return {static_cast<int64_t>(loop), fraction};
}

template <typename Node>
[[gnu::always_inline]] inline int64_t completedLoops(const Node& node, double time) {
    if (time < node.delay) return 0;
    const int32_t loops = node.effectiveLoops();
    if (loops >= 0 && (node.duration <= 0.0 || time >= node.total())) return loops;
    const double raw = (time - node.delay) / node.duration;
    if (loops == 1) return raw >= 1.0 ? 1 : 0;  // the floor below, capped at one loop
    const double done = std::floor(raw);
    return loops >= 0 ? std::min(static_cast<int64_t>(done), static_cast<int64_t>(loops))
                      : static_cast<int64_t>(done);
}

template <typename Node>
bool reversed(const Node& node, int64_t loop) {
    return node.loopType == LoopType::Yoyo && loop % 2 == 1;
}

// Where a sequence's playhead stands on its timeline at a loop point.
template <typename Node>
double timelinePosition(const Node& node, const LoopPoint& point) {
    return node.duration * (reversed(node, point.loop) ? 1.0 - point.fraction : point.fraction);
}

template <typename Node>
double loopEnd(const Node& node, int64_t loop) {
    return reversed(node, loop) ? 0.0 : node.duration;
}

// A child tween moving forward inside its only loop, started, with no callback and nothing to start or
// finish, only needs its value written at `time` (applyAt), without gotoTime's calls and checks around it.
template <typename Node>
bool movesMidway(const Node& node, double time) {
    if (node.sequence || !node.started || !node.startFired || node.callbackBits != 0 || node.detached ||
        node.loops != 1 || node.check != Node::Check::Access || node.access.write == nullptr)
        return false;
    return time > node.time && node.time >= node.delay && node.duration > 0.0 &&
           time < node.delay + node.duration;
}

}  // namespace

void TweenManager::advance(uint32_t index, double dt) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    const double total = node.total();
    const double target = std::min(std::max(node.time, 0.0) + dt, total);
    if (node.startFired && target == node.time) return;
    node.busy = true;
    if (!gotoTime(index, target)) return;
    node.busy = false;
    if (node.time >= total) finish(index);
    if (live(index, generation) && node.pending != Pending::None) runPending(index);
}

bool TweenManager::gotoTime(uint32_t index, double time) {
    return node(index).sequence ? gotoSequence(index, time) : gotoTween(index, time);
}

bool TweenManager::gotoTween(uint32_t index, double time) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    const double previous = node.time;
    node.time = time;
    if (time < node.delay) {
        // Rewound to before its start: the target goes back to the start value.
        if (node.started && previous >= node.delay) return applyAt(index, 0, 0.0);
        return true;
    }
    if (!node.started && !startup(index)) return false;
    if (!node.startFired) {
        node.startFired = true;
        if (!fire(index, generation, node.callback(&Node::Callbacks::onStart))) return false;
    }
    const LoopPoint point = loopPoint(node, time);
    if (!applyAt(index, point.loop, point.fraction)) return false;
    if (time <= previous) return true;
    if (!fire(index, generation, node.callback(&Node::Callbacks::onUpdate))) return false;
    for (int64_t steps = completedLoops(node, time) - completedLoops(node, previous); steps > 0; --steps)
        if (!fire(index, generation, node.callback(&Node::Callbacks::onStepComplete))) return false;
    if (!node.infinite() && time >= node.total() && previous < node.total())
        return fire(index, generation, node.callback(&Node::Callbacks::onComplete));
    return true;
}

bool TweenManager::gotoSequence(uint32_t index, double time) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    const double previous = node.time;
    node.time = time;
    if (time < node.delay) {
        if (previous >= node.delay)
            return moveChildren(index, timelinePosition(node, loopPoint(node, previous)), -1.0);
        return true;
    }
    if (!node.started) {
        node.started = true;
        std::stable_sort(node.entries.begin(), node.entries.end(),
                         [](const Entry& a, const Entry& b) { return a.at < b.at; });
    }
    if (!node.startFired) {
        node.startFired = true;
        if (!fire(index, generation, node.callback(&Node::Callbacks::onStart))) return false;
    }
    int64_t stepsFired = completedLoops(node, previous);
    const LoopPoint point = loopPoint(node, time);
    LoopPoint from{0, 0.0};
    double position = -1.0;  // before anything on the timeline
    if (previous >= node.delay) {
        from = loopPoint(node, previous);
        position = timelinePosition(node, from);
    }
    // Each loop crossed is played to its end (its callbacks fire), then the next one starts: from the
    // beginning again, or, for yoyo, back from where the last one ended.
    for (int64_t loop = from.loop; loop < point.loop; ++loop) {
        if (!moveChildren(index, position, loopEnd(node, loop))) return false;
        position = loopEnd(node, loop);
        if (loop + 1 > stepsFired) {
            stepsFired = loop + 1;
            if (!fire(index, generation, node.callback(&Node::Callbacks::onStepComplete))) return false;
        }
        if (node.loopType != LoopType::Yoyo) {
            if (!moveChildren(index, position, -1.0)) return false;
            position = -1.0;
        }
    }
    if (!moveChildren(index, position, timelinePosition(node, point))) return false;
    if (time <= previous) return true;
    if (!fire(index, generation, node.callback(&Node::Callbacks::onUpdate))) return false;
    for (const int64_t done = completedLoops(node, time); stepsFired < done; ++stepsFired)
        if (!fire(index, generation, node.callback(&Node::Callbacks::onStepComplete))) return false;
    if (!node.infinite() && time >= node.total() && previous < node.total())
        return fire(index, generation, node.callback(&Node::Callbacks::onComplete));
    return true;
}

// Moves the playhead of a sequence between two timeline positions (-1 = before the first entry).
// Forward, entries are visited in time order and callbacks in (from, to] fire; backward (a rewind or a
// yoyo leg), in reverse order so that earlier tweens of the same target have the last word, and no
// callback fires.
bool TweenManager::moveChildren(uint32_t index, double from, double to) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    if (from == to) return true;
    const bool forward = to > from;
    const size_t count = node.entries.size();
    if (!forward) node.firstMoving = 0;
    for (size_t step = forward ? node.firstMoving : 0; step < count; ++step) {
        Entry& entry = node.entries[forward ? step : count - 1 - step];
        if (entry.child == kNoParent) {
            if (forward && from < entry.at && entry.at <= to && !fire(index, generation, entry.callback))
                return false;
            continue;
        }
        const double local = to < entry.at ? -1.0 : std::min(to - entry.at, entry.total);
        if (local == entry.time) continue;
        entry.time = local;
        const uint32_t child = entry.child;
        if (Node& moved = this->node(child); forward && movesMidway(moved, local)) {
            moved.time = local;
            applyAt(child, 0, (local - moved.delay) / moved.duration);
        } else {
            gotoTime(child, local);
        }
        if (!live(index, generation)) return false;
    }
    if (forward) {
        // A child at its end stays there, and a passed callback never fires again, as the playhead goes on.
        while (node.firstMoving < count) {
            const Entry& entry = node.entries[node.firstMoving];
            const bool settled = entry.child == kNoParent ? entry.at <= to : entry.time == entry.total;
            if (!settled) break;
            ++node.firstMoving;
        }
    }
    return true;
}

bool TweenManager::startup(uint32_t index) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    node.started = true;
    if (!node.startGiven && !readValue(index, node.start)) return live(index, generation);
    if (!node.endFixed) {
        node.end = node.given;
        if (node.relative)
            for (uint8_t c = 0; c < node.size; ++c)
                node.end.c[c] += node.start.c[c];
    }
    return live(index, generation);
}

bool TweenManager::applyAt(uint32_t index, int64_t loop, double fraction) {
    Node& node = this->node(index);
    if (node.detached) return true;
    const double progress = reversed(node, loop) ? 1.0 - fraction : fraction;
    const float eased = evaluateEase(node.ease, static_cast<float>(progress), node.overshoot);
    TweenValue value;
    if (node.loopType == LoopType::Incremental && loop > 0) {
        const double steps = static_cast<double>(loop) + static_cast<double>(eased);
        for (uint8_t c = 0; c < node.size; ++c) {
            const float change = node.end.c[c] - node.start.c[c];
            value.c[c] = static_cast<float>(node.start.c[c] + change * steps);
        }
    } else if (eased == 1.0f) {
        value = node.end;  // exact, whatever rounding start + change would bring
    } else if (eased == 0.0f) {
        value = node.start;
    } else {
        for (uint8_t c = 0; c < node.size; ++c) {
            const float change = node.end.c[c] - node.start.c[c];
            value.c[c] = node.start.c[c] + change * eased;
        }
    }
    return writeValue(index, value);
}

bool TweenManager::liveTarget(Node& node, Object*& object) {
    if (node.check == Node::Check::Access) {
        object = detail::registry().get(node.access.id, node.access.life);
        return object != nullptr;
    }
    if (node.check != Node::Check::None && !targetAlive(node)) return false;
    if (node.access.write != nullptr) object = detail::registry().get(node.access.id, node.access.life);
    return true;
}

// A dead target kills a top-level tween silently and cuts a nested one loose from its target; a throwing
// accessor is logged and cuts the tween loose, which keeps its timing and callbacks.
bool TweenManager::readValue(uint32_t index, TweenValue& out) {
    Node& node = this->node(index);
    out = node.given;
    if (node.detached) return true;
    Object* object = nullptr;
    if (!liveTarget(node, object)) {
        if (node.parent == kNoParent) {
            killSilently(index);
            return false;
        }
        node.detached = true;
        return true;
    }
    const TweenGetter* get = node.getter();
    if (get == nullptr && !node.access.read) return true;
    try {
        out = node.access.read != nullptr ? node.access.read(object) : (*get)();
    } catch (const std::exception& e) {
        log::error("Tween: reading the start value failed, the tween leaves its target alone: {}", e.what());
        node.detached = true;
    } catch (...) {
        log::error("Tween: reading the start value failed, the tween leaves its target alone");
        node.detached = true;
    }
    return true;
}

bool TweenManager::writeValue(uint32_t index, const TweenValue& value) {
    Node& node = this->node(index);
    const uint32_t generation = node.generation;
    if (node.detached) return true;
    Object* object = nullptr;
    if (!liveTarget(node, object)) {
        if (node.parent == kNoParent) {
            killSilently(index);
            return false;
        }
        node.detached = true;
        return true;
    }
    const TweenSetter* set = nullptr;
    if (node.access.write != nullptr) {
        if (object == nullptr) return true;
    } else if ((set = node.setter()) == nullptr) {
        return true;
    }
    try {
        if (node.access.write != nullptr)
            node.access.write(*object, value);
        else
            (*set)(value);
    } catch (const std::exception& e) {
        log::error("Tween: setting the value failed, the tween leaves its target alone: {}", e.what());
        node.detached = true;
    } catch (...) {
        log::error("Tween: setting the value failed, the tween leaves its target alone");
        node.detached = true;
    }
    return live(index, generation);
}

}  // namespace engine
