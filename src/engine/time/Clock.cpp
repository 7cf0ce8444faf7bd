// The process-wide clock source, the system clock and the manual clock for tests.
#include "engine/time/Clock.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

// Guards the pointer held by installed(), not the source behind it. It is held just for the copy
// or the swap, so time is read from the source outside this lock.
std::mutex sourceMutex;

std::shared_ptr<ClockSource> systemSource() {
    static const auto instance = std::make_shared<SystemClock>();
    return instance;
}

// Hands out a reference to the shared pointer itself, so callers hold sourceMutex while they use
// it. The first call fills it with the system clock.
std::shared_ptr<ClockSource>& installed() {
    static std::shared_ptr<ClockSource> current = systemSource();
    return current;
}

}  // namespace

DateTime SystemClock::utcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

double SystemClock::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// WithKind relabels the start time as Utc without shifting its ticks.
ManualClock::ManualClock(DateTime utcStart, double steadyStart)
    : utc_(utcStart.WithKind(DateTimeKind::Utc)), steady_(steadyStart) {}

DateTime ManualClock::utcNow() {
    std::lock_guard lock(mutex_);
    return utc_;
}

double ManualClock::steadySeconds() {
    std::lock_guard lock(mutex_);
    return steady_;
}

void ManualClock::advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utc_ = utc_.Add(span);
    if (span > TimeSpan::Zero()) steady_ += span.TotalSeconds();
}

void ManualClock::setUtcNow(DateTime utc) {
    std::lock_guard lock(mutex_);
    utc_ = utc.WithKind(DateTimeKind::Utc);
}

DateTime Clock::UtcNow() {
    return source()->utcNow();
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

int64_t Clock::UnixMilliseconds() {
    return UtcNow().ToUnixMilliseconds();
}

double Clock::SteadySeconds() {
    return source()->steadySeconds();
}

void Clock::setSource(std::shared_ptr<ClockSource> source) {
    std::lock_guard lock(sourceMutex);
    installed() = source ? std::move(source) : systemSource();
}

// Returns a shared copy, so a source that another thread replaces stays alive until the caller has
// finished with it.
std::shared_ptr<ClockSource> Clock::source() {
    std::lock_guard lock(sourceMutex);
    return installed();
}

// The initializer list saves the current source before the body replaces it; the other order would
// save the new one. Nested scopes must end in reverse order to restore the right source.
ScopedClockSource::ScopedClockSource(std::shared_ptr<ClockSource> source) : previous_(Clock::source()) {
    Clock::setSource(std::move(source));
}

ScopedClockSource::~ScopedClockSource() {
    Clock::setSource(std::move(previous_));
}

}  // namespace engine
