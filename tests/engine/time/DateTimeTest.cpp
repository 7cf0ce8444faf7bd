// Calendar arithmetic, Unix time, zone conversion and the SQL and ISO text forms of DateTime.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/time/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Runs DateTime and TimeSpan against known dates and tick counts, with the local zone pinned to
// +07:00 before each test and handed back to the system after it. The pinned zone is set through
// static calls, so without the reset it would leak into later tests. Kind decides whether the zone
// enters a conversion, and the parser and the text forms both carry it. Ticks are units of 100 ns,
// 10,000,000 to the second.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TimeZone::SetFixedOffset(TimeSpan(7, 0, 0)); }
    void TearDown() override { engine::TimeZone::UseSystem(); }
};

TEST_F(DateTimeTest, ComponentsRoundTrip) {
    struct Case {
        int y, m, d, h, mi, s, ms;
    } cases[] = {{1, 1, 1, 0, 0, 0, 0},
                 {1970, 1, 1, 0, 0, 0, 0},
                 {2000, 2, 29, 23, 59, 59, 999},
                 {2024, 3, 5, 14, 7, 9, 750},
                 {9999, 12, 31, 23, 59, 59, 999}};
    for (const auto& c : cases) {
        DateTime t(c.y, c.m, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
    }
    // 2023 is no leap year, so the checked factory gives an empty optional for 29 February.
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2024, 3, 5).DayOfWeek(), engine::DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST_F(DateTimeTest, AddMonthsKeepsTheDayWhereItCan) {
    // There is no 31 February, so the day drops to the last one of the month, 29 in leap year
    // 2024.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 15, 10, 0, 0).AddMonths(-3), DateTime(2023, 12, 15, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
}

TEST_F(DateTimeTest, SecondsRoundToTheMillisecond) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004).Ticks(), 10'000'000);
    // 1.0006 s is 1000.6 ms, which rounds to 1001 ms or 10,010,000 ticks, while 1.0004 s falls
    // back to 1000 ms.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0006).Ticks(), 10'010'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0006).Ticks(), -10'000);
}

TEST_F(DateTimeTest, AddingHugeSpansClampsInsteadOfOverflowing) {
    const DateTime day(2024, 1, 1);
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e300), DateTime::MaxValue());
    EXPECT_EQ(day.AddSeconds(std::numeric_limits<double>::infinity()), DateTime::MaxValue());
    EXPECT_EQ(day.AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(day.Add(TimeSpan(INT64_MAX)), DateTime::MaxValue());
    EXPECT_EQ(day.AddTicks(INT64_MIN), DateTime::MinValue());
    // INT64_MIN has no positive counterpart, so subtracting by adding the negated span would
    // overflow; the result must still clamp upwards.
    EXPECT_EQ(day - TimeSpan(INT64_MIN), DateTime::MaxValue());
    EXPECT_EQ(day - TimeSpan(INT64_MAX), DateTime::MinValue());
    EXPECT_EQ((day - TimeSpan(1, 0, 0)).Kind(), day.Kind());
    EXPECT_EQ(day - TimeSpan(24, 0, 0), DateTime(2023, 12, 31));
}

TEST_F(DateTimeTest, UnixTimeAndZones) {
    DateTime utc = DateTime::FromUnixSeconds(1'700'000'000);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUnixSeconds(), 1'700'000'000);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The difference is taken between the two clock readings, without bringing them to one zone
    // first, hence 7 hours and not 0.
    EXPECT_EQ((local - utc), TimeSpan(7, 0, 0));
    EXPECT_EQ(local.ToUnixSeconds(), 1'700'000'000);
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
}

TEST_F(DateTimeTest, TextForms) {
    DateTime t(2024, 3, 5, 14, 7, 9, 750, DateTimeKind::Utc);
    EXPECT_EQ(t.ToSqlText(), "2024-03-05 14:07:09");
    // 750 ms prints as .75 because trailing zeros are trimmed, and the suffix follows the Kind.
    EXPECT_EQ(t.ToIsoText(), "2024-03-05T14:07:09.75Z");
    EXPECT_EQ(t.WithKind(DateTimeKind::Unspecified).ToIsoText(), "2024-03-05T14:07:09.75");
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Local).ToIsoText(),
              "2024-03-05T14:07:09+07:00");
}

TEST_F(DateTimeTest, Parsing) {
    auto sql = DateTime::Parse("2024-03-05 14:07:09");
    ASSERT_TRUE(sql);
    EXPECT_EQ(*sql, DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(sql->Kind(), DateTimeKind::Unspecified);

    auto utc = DateTime::Parse("2024-03-05T14:07:09.1234567Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->Ticks() % TimeSpan::TicksPerSecond, 1'234'567);

    auto offset = DateTime::Parse("2024-03-05T14:07:09+02:00");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
    // 14:07 at +02:00 is 12:07 UTC, which reads 19:07 in the pinned +07:00 zone.
    EXPECT_EQ(offset->Hour(), 19);

    // The misplaced signs matter here: a field reader that takes signed integers would accept +3
    // or -1 where only digits belong.
    for (const char* bad : {"", "2024", "2024-13-01", "2024-02-30", "2024-03-05T1", "2024-03-05 14:07:09x",
                            "2024-03-05T14:07:09.Z", "not a date", "2024-03-05T14:07:09+-5:00",
                            "2024-03-05T14:07:09+05:-1", "2024-+3-05", "-024-03-05"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

}  // namespace
