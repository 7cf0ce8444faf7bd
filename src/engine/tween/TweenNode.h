// The record behind a tween or sequence handle; internal to the tween library's sources.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {

// A sequence's timeline entry: a child node or a callback at a time.
struct TweenManager::Entry {
    double at = 0.0;
    uint32_t child = kNoParent;
    std::shared_ptr<const TweenCallback> callback;
    // The child's local time and its total, kept here so that a step passing a child that does not move
    // leaves its record alone: only the sequence moves a child, and its timing is fixed once it joined.
    double time = -1.0;
    double total = 0.0;
};

struct TweenManager::Node {
    uint32_t generation = 1;
    bool live = false;
    bool sequence = false;
    uint32_t parent = kNoParent;

    // Options.
    double duration = 0.0;  // a sequence's: the length of its timeline
    double delay = 0.0;
    int32_t loops = 1;  // negative: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;

    // Play state.
    double time = -1.0;
    bool playing = true;
    bool completed = false;
    bool started = false;     // start values captured / sequence timeline sorted
    bool startFired = false;  // onStart ran
    bool detached = false;    // never touches its target again (killed by target, or an accessor threw)
    bool busy = false;        // inside its own playback; complete/restart wait for it to return
    bool listed = false;      // top-level and in the update list (roots_ or pending_)
    Pending pending = Pending::None;

    // Values.
    uint8_t size = 0;
    bool startGiven = false;  // from()/setFrom() fixed the start value
    bool endFixed = false;    // from() fixed the end value
    TweenValue given;         // the end value as passed
    TweenValue start;
    TweenValue end;
    TweenValue change;
    TweenGetter get;
    TweenSetter set;

    const void* target = nullptr;  // indexed in byTarget_ while live
    AliveCheck alive;
    uint64_t order = 0;  // place in the update order, given when it became a root

    std::shared_ptr<const TweenCallback> onStart;
    std::shared_ptr<const TweenCallback> onUpdate;
    std::shared_ptr<const TweenCallback> onStepComplete;
    std::shared_ptr<const TweenCallback> onComplete;
    std::shared_ptr<const TweenCallback> onKill;

    // Sequence timeline.
    std::vector<Entry> entries;
    double lastInsert = 0.0;

    // Zero-length tweens cannot loop forever: they play their loops once, at once.
    int32_t effectiveLoops() const {
        if (loops < 0 && duration <= 0.0) return 1;
        return loops;
    }
    bool infinite() const { return effectiveLoops() < 0; }
    double total() const {
        return infinite() ? std::numeric_limits<double>::infinity() : delay + duration * effectiveLoops();
    }
};

}  // namespace engine
