// The clock seam: system readings, a manual clock installed for a scope, and local time through the zone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Clock.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::ManualClock;
using engine::ScopedClockSource;
using engine::TimeSpan;

// Reads time through Clock's static calls, first from the system and then from ManualClock objects
// that a ScopedClockSource installs. The source and the time zone are shared state, so the tests
// put them back: the end of a scope removes its manual clock, while the zone needs its own reset.
TEST(Clock, SystemReadingsAreCurrentAndUtc) {
    const DateTime now = Clock::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Year(), 2024);
    const int64_t millis = Clock::UnixMilliseconds();
    EXPECT_GE(millis, now.ToUnixMilliseconds());
    const double a = Clock::SteadySeconds();
    // Two quick readings may be equal, so only going backwards is an error.
    EXPECT_GE(Clock::SteadySeconds(), a);
}

TEST(Clock, ManualClockOverridesForItsScope) {
    engine::TimeZone::SetFixedOffset(TimeSpan(7, 0, 0));
    const auto manual =
        std::make_shared<ManualClock>(DateTime(2024, 3, 5, 23, 30, 0, 0, DateTimeKind::Utc), 10.0);
    {
        ScopedClockSource scope(manual);
        // The expected value names no kind, yet such values match both this UTC reading and the
        // local one below, so equality does not depend on the kind.
        EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 5, 23, 30, 0));
        EXPECT_EQ(Clock::UnixMilliseconds(),
                  DateTime(2024, 3, 5, 23, 30, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
        const DateTime local = Clock::Now();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // 23:30 UTC plus 7 hours is 06:30 on the next day.
        EXPECT_EQ(local, DateTime(2024, 3, 6, 6, 30, 0));
        EXPECT_EQ(Clock::SteadySeconds(), 10.0);

        manual->advanceSeconds(90.5);
        // 90.5 seconds are 1 minute, 30 seconds and 500 milliseconds; steady time goes from 10.0
        // to 100.5.
        EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 5, 23, 31, 30, 500));
        EXPECT_EQ(Clock::SteadySeconds(), 100.5);

        // The device clock set back: wall time follows, steady time does not.
        manual->setUtcNow(DateTime(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc));
        manual->advance(TimeSpan(-1, 0, 0));
        // One hour before midnight on 1 March falls on 29 February, since 2024 is a leap year.
        EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 2, 29, 23, 0, 0));
        EXPECT_EQ(Clock::SteadySeconds(), 100.5);
    }
    EXPECT_NE(Clock::source(), manual);
    EXPECT_GE(Clock::UtcNow().Year(), 2024);
    // The fixed offset is not tied to the clock scope and would otherwise stay in force for later
    // tests.
    engine::TimeZone::UseSystem();
}

TEST(Clock, ScopesNestAndSetSourceNullRestoresTheSystem) {
    const auto outer = std::make_shared<ManualClock>(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    const auto inner = std::make_shared<ManualClock>(DateTime(2031, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    {
        ScopedClockSource a(outer);
        {
            ScopedClockSource b(inner);
            EXPECT_EQ(Clock::UtcNow().Year(), 2031);
        }
        // The end of the inner scope brings back the outer clock, not the system one.
        EXPECT_EQ(Clock::UtcNow().Year(), 2030);
        Clock::setSource(nullptr);
        EXPECT_NE(Clock::UtcNow().Year(), 2030);
    }
    // Ending the outer scope must not reinstall its clock, even though the source was replaced by
    // hand within it.
    EXPECT_NE(Clock::source(), outer);
}

}  // namespace
