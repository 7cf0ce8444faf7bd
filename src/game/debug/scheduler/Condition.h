// The timing record of one scheduled event: its clock, its period, an optional bound on the number of
// firings and an optional exit test. Every copy of an event shares one record, so a builder that adjusts it
// later (a sequence shifting its elements) reaches every copy.
#pragma once

#include <cstdint>
#include <functional>

namespace ActionSystem {

class Condition {
public:
    using Exit = std::function<bool()>;

    // The clock starts at `startOffset`; a `timesUB` below 1 leaves the event unbounded.
    Condition(float period, int32_t timesUB, float startOffset);

    // Stores the exit test and turns it on.
    void setExitFunc(Exit func);
    void CancelTimesUpperBound() { hasTimesUB = false; }

    bool excutable() const { return localFrames >= period; }
    bool filled() const { return localFrames >= period; }
    void updateFrame(float time) { localFrames += time; }
    // The event has ended: its exit test (asked first) returns true, or its firings reached the bound.
    bool Delete() const;
    bool timesEnough() const { return hasTimesUB && timesExecuted >= timesUpperBound; }
    // After a firing: counts it while bounded and restarts the clock (time beyond the period is dropped).
    void executedOnce();
    void resetFrames() { localFrames = 0.0f; }
    // Copies every value of `cond`; its exit test only when that test is on, so a switched-off test leaves
    // the old one in place, off.
    void reset(const Condition& cond);

    float localFrames = 0.0f;
    float period = 0.0f;
    float duration = 0.0f;  // times x period - start offset while bounded; nothing reads it
    int32_t timesUpperBound = 0;
    int32_t timesExecuted = 0;
    bool hasTimesUB = false;
    bool exitByDelegate = false;
    Exit exitFunc;
};

}  // namespace ActionSystem
