// The one seam for wall-clock and monotonic time; tests install a manual clock and move it by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/time/DateTime.h"

namespace engine {

// Where the clock reads its time. Implementations must be safe to read from any thread.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // The current instant, kind Utc.
    virtual DateTime utcNow() = 0;
    // Seconds on a clock that never goes back; only differences mean anything.
    virtual double steadySeconds() = 0;
};

// The operating system's clocks.
class SystemClock final : public ClockSource {
public:
    DateTime utcNow() override;
    double steadySeconds() override;
};

// A clock that moves only when told: wall time and steady time advance together, and the wall time can
// also be set on its own (as when the player changes the device's clock).
class ManualClock final : public ClockSource {
public:
    explicit ManualClock(DateTime utcStart = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc),
                         double steadyStart = 0.0);

    DateTime utcNow() override;
    double steadySeconds() override;

    // Negative spans are ignored by the steady time, which never goes back.
    void advance(TimeSpan span);
    void advanceSeconds(double seconds) { advance(TimeSpan::FromSeconds(seconds)); }
    void setUtcNow(DateTime utc);

private:
    std::mutex mutex_;
    DateTime utc_;
    double steady_;
};

class Clock {
public:
    static DateTime UtcNow();
    // Local time through engine::TimeZone; kind Local.
    static DateTime Now();
    static int64_t UnixMilliseconds();
    // For the frame loop and time-outs; see ClockSource::steadySeconds.
    static double SteadySeconds();

    // Installs a source for the whole process (null goes back to the system clock).
    static void setSource(std::shared_ptr<ClockSource> source);
    static void useSystem() { setSource(nullptr); }
    static std::shared_ptr<ClockSource> source();
};

// Installs a source while it lives, then puts the previous one back.
class ScopedClockSource {
public:
    explicit ScopedClockSource(std::shared_ptr<ClockSource> source);
    ~ScopedClockSource();
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

private:
    std::shared_ptr<ClockSource> previous_;
};

}  // namespace engine
