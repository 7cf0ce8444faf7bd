// The timing record of a scheduled event.
#include "game/debug/scheduler/Condition.h"

#include <utility>

namespace ActionSystem {

// Keeps one event's clock and firing count and tells when the event has ended. Once the clock
// reaches the period the event may fire; executedOnce() then restarts the clock, and Delete()
// reports the end.
Condition::Condition(float period_, int32_t timesUB, float startOffset)
    : localFrames(0.0f + startOffset), period(period_) {
    if (timesUB < 1) return;
    timesUpperBound = timesUB;
    hasTimesUB = true;
    duration = static_cast<float>(timesUB) * period - localFrames;
}

void Condition::setExitFunc(Exit func) {
    exitFunc = std::move(func);
    exitByDelegate = true;
}

bool Condition::Delete() const {
    // The exit test is called on each query, even when the count alone would end the event.
    if (exitByDelegate && exitFunc && exitFunc()) return true;
    return timesEnough();
}

void Condition::executedOnce() {
    if (hasTimesUB) ++timesExecuted;
    localFrames = 0.0f;
}

void Condition::reset(const Condition& cond) {
    localFrames = cond.localFrames;
    period = cond.period;
    duration = cond.duration;
    timesUpperBound = cond.timesUpperBound;
    timesExecuted = cond.timesExecuted;
    hasTimesUB = cond.hasTimesUB;
    exitByDelegate = cond.exitByDelegate;
    if (cond.exitByDelegate) exitFunc = cond.exitFunc;
}

}  // namespace ActionSystem
