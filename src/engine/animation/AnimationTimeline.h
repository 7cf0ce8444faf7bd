// The walk of an animation's time from one moment to a later one: the events it passes and the ends of its
// loops, in time order. Shared by the skeletal animation state and the animator. Internal.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine::detail {

// Steps that should land exactly on a time (ten of 0.1 make 0.9999999999999999) still reach it.
inline constexpr double kAnimationTimeSlack = 1e-9;
// A single walk over more loops than this raises the callbacks of the last ones only, so one huge step
// cannot stall the frame.
inline constexpr int64_t kMaxLoopsPerWalk = 1000;
// Track time of an animation that has not been walked yet: its events at time 0 are still due.
inline constexpr double kNotWalked = -1.0;

// The decimal value a float was written as (0.2f gives 0.2, not 0.20000000298...), so that times and scales
// set through float settings meet the same times read from data or summed from frame steps.
double floatToSeconds(float value);

// Raises onEvent(event) for every event and onComplete(loopsDone) for every end of a loop passed in
// (from, to]. `from` is kNotWalked before the first walk. A non-looping animation ends once; events
// after `duration` never fire.
template <class OnEvent, class OnComplete>
void walkTimeline(double duration, bool loop, const std::vector<AnimationEventData>& events, double from,
                  double to, OnEvent&& onEvent, OnComplete&& onComplete) {
    const double limit = to + kAnimationTimeSlack;
    auto due = [&](double t) {
        return (from < 0.0 ? t >= 0.0 : t > from + kAnimationTimeSlack) && t <= limit;
    };
    if (duration <= 0.0) {
        if (from >= 0.0 || limit < 0.0) return;
        for (const AnimationEventData& event : events)
            if (event.time <= 0.0) onEvent(event);
        onComplete(int64_t{1});
        return;
    }
    int64_t first =
        (!loop || from < 0.0) ? 0 : static_cast<int64_t>(std::floor((from + kAnimationTimeSlack) / duration));
    const int64_t last = loop ? static_cast<int64_t>(std::floor(limit / duration)) : 0;
    first = std::max(first, last - kMaxLoopsPerWalk);
    for (int64_t k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * duration;
        for (const AnimationEventData& event : events)
            if (event.time <= duration && due(base + event.time)) onEvent(event);
        if (due(base + duration)) onComplete(k + 1);
    }
}

// Where in the animation a track time falls: wrapped when looping, held at the end otherwise.
inline double animationTimeAt(double trackTime, double duration, bool loop) {
    if (duration <= 0.0) return 0.0;
    if (!loop) return std::min(trackTime, duration);
    return std::fmod(trackTime, duration);
}

}  // namespace engine::detail
