// MyUtils time helpers: clock readings, duration texts, ParseTime and the time-frame keys (zone fixed).
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/MyUtilsTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Builds the UTC values used as inputs and expectations; parts left out are zero, so a bare date
// means midnight.
DateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// Pins both sources of outside variation: the local zone is held at +07:00 and the current time
// comes from a clock the test sets by hand. TearDown returns to the system zone because that
// setting is global and would carry over into later tests.
class MyUtilsTimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TimeZone::SetFixedOffset(TimeSpan(7, 0, 0)); }
    void TearDown() override { engine::TimeZone::UseSystem(); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    // Declared after the clock because members are initialised in declaration order and this one
    // is built from it. The manual source stays installed for the fixture's lifetime.
    engine::ScopedClockSource installed{clock};
};

TEST_F(MyUtilsTimeTest, ClockReadingsInUnixUnits) {
    clock->setUtcNow(utc(1970, 1, 1, 0, 0, 1, 500));
    // Fractions of a second are kept: 1 s and 500 ms read as 1.5 seconds or 1500 milliseconds.
    EXPECT_DOUBLE_EQ(MyUtils::GetCurrentTimeInSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(MyUtils::GetCurrentTimeInMilliseconds(), 1500.0);
    clock->setUtcNow(utc(2024, 3, 7, 13));
    EXPECT_DOUBLE_EQ(MyUtils::GetCurrentTimeInSeconds(), 1709816400.0);
}

TEST_F(MyUtilsTimeTest, UnixTimeStampsBecomeLocalTime) {
    // The argument is in milliseconds, unlike GetCurrentTimeInSeconds. 13:00 UTC becomes 20:00 in
    // the fixed zone.
    const DateTime t = MyUtils::UnixTimeStampToDateTime(1709816400000.0);  // 2024-03-07 13:00 UTC
    EXPECT_EQ(t.Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.ToSqlText(), "2024-03-07 20:00:00");
    // Fractions round to the nearest millisecond, so 1.6 becomes 2 rather than being cut to 1.
    EXPECT_EQ(MyUtils::UnixTimeStampToDateTime(1.6).ToUniversalTime(), utc(1970, 1, 1, 0, 0, 0, 2));
    // Hostile values stay within the calendar.
    EXPECT_EQ(MyUtils::UnixTimeStampToDateTime(1e300).Ticks(), DateTime::MaxTicks);
    // The lower limit is checked in UTC, where it is tick 0; the upper one is checked on the local
    // value itself.
    EXPECT_EQ(MyUtils::UnixTimeStampToDateTime(-1e300).ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(MyUtils::UnixTimeStampToDateTime(std::numeric_limits<double>::infinity()).Ticks(),
              DateTime::MaxTicks);
    // NaN has no nearest calendar end, so it maps to the Unix epoch.
    EXPECT_EQ(MyUtils::UnixTimeStampToDateTime(std::numeric_limits<double>::quiet_NaN()).ToUniversalTime(),
              utc(1970, 1, 1));
}

// The formatters share one signature, so a table of function pointers can drive them. Their units
// differ: hours, minutes or seconds. FormatTimeMinutes keeps counting hours (3000 gives 50h0m),
// while FormatTimeDayOrHour switches to days from 24 hours on and drops the minutes.
// FormatTimeSeconds always prints minutes and seconds; the simple variant leaves out zero seconds.
TEST_F(MyUtilsTimeTest, DurationTexts) {
    struct Case {
        std::string (*format)(int);
        int value;
        const char* text;
    } cases[] = {
        {MyUtils::FormatTimeHours, 5, "5h"},
        {MyUtils::FormatTimeHours, 24, "1D 0h"},
        {MyUtils::FormatTimeHours, 50, "2D 2h"},
        {MyUtils::FormatTimeMinutes, 45, "45m"},
        {MyUtils::FormatTimeMinutes, 125, "2h5m"},
        {MyUtils::FormatTimeMinutes, 3000, "50h0m"},
        {MyUtils::FormatTimeDayOrHour, 59, "59m"},
        {MyUtils::FormatTimeDayOrHour, 125, "2h5m"},
        {MyUtils::FormatTimeDayOrHour, 1439, "23h59m"},
        {MyUtils::FormatTimeDayOrHour, 3000, "2D 2h"},
        {MyUtils::FormatTimeSeconds, 5, "0m5s"},
        {MyUtils::FormatTimeSeconds, 59, "0m59s"},
        {MyUtils::FormatTimeSeconds, 3599, "59m59s"},
        {MyUtils::FormatTimeSeconds, 3725, "1h2m5s"},
        {MyUtils::FormatTimeSeconds, 90061, "25h1m1s"},
        {MyUtils::FormatTimeSecondsSimple, 3600, "1h0m"},
        {MyUtils::FormatTimeSecondsSimple, 3601, "1h0m1s"},
        {MyUtils::FormatTimeSecondsSimple, 65, "1m5s"},
        {MyUtils::FormatTimeSecondsSimple, 60, "1m"},
        {MyUtils::FormatTimeSecondsSimple, 0, "0m"},
        {MyUtils::FormatTimeSeconds, -65, "-1m-5s"},  // truncation toward zero, as the texts are defined
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.value), c.text) << c.value;
}

// Seconds are cut, not rounded: 65.7 is 1 minute and 5 seconds. Minutes have at least two digits
// and never roll over into hours, so 6005 gives 100:05. Negative, NaN and infinite input all read
// as 00:00.
TEST_F(MyUtilsTimeTest, SecondsToMinuteSecondText) {
    struct Case {
        float timer;
        const char* text;
    } cases[] = {
        {65.7f, "01:05"},
        {6005.0f, "100:05"},
        {9.5f, "00:09"},
        {0.0f, "00:00"},
        {599.0f, "09:59"},
        {-5.0f, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {std::numeric_limits<float>::infinity(), "00:00"},
        {1e30f, "16666666917457770331278147584:00"},  // no cast overflow; float arithmetic as stated
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyUtils::ConvertSecondsToTime(c.timer), c.text) << c.timer;
}

// The result is whole minutes, computed as number times unit and then truncated: 1.5h is 90 and
// 2.9m is 2. The suffix must be a lower-case m, h or d, and the decimal sign a point. Unreadable,
// absent or out-of-range text gives 0, which a caller cannot tell from a real zero. "nand" is the
// number "nan" with a day suffix, so non-finite values need refusing as well. Negative durations
// pass through.
TEST_F(MyUtilsTimeTest, ParseTimeReadsOfferDurations) {
    struct Case {
        std::optional<std::string_view> text;
        int minutes;
    } cases[] = {
        {"1.5h", 90}, {"2d", 2880},      {"30m", 30},  {"3d", 4320}, {"12h", 720},  {"45", 0},
        {"", 0},      {std::nullopt, 0}, {"h", 0},     {"xh", 0},    {"-2h", -120}, {" 2 h", 120},
        {"0.01m", 0}, {"2D", 0},         {"1e30d", 0}, {"nand", 0},  {"1,5h", 0},   {"2.9m", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyUtils::ParseTime(c.text), c.minutes) << '"' << c.text.value_or("<absent>") << '"';
}

// A frame owns its end but not its start: 06:00 exactly is still frame 0, and one millisecond
// later is frame 1. Midnight is the exception and opens frame 0, since the day has no earlier
// frame. The last frame ends at 23:59:59 instead of the next midnight, so its end keeps the same
// date. Keys are year_month_day_index without zero padding.
TEST_F(MyUtilsTimeTest, DayFramesOfSixHours) {
    struct Case {
        DateTime t;
        int index;
        const char* key;
        DateTime start, end;
    } cases[] = {
        {utc(2024, 3, 7, 13), 2, "2024_3_7_2", utc(2024, 3, 7, 12), utc(2024, 3, 7, 18)},
        {utc(2024, 3, 7, 0), 0, "2024_3_7_0", utc(2024, 3, 7, 0), utc(2024, 3, 7, 6)},
        {utc(2024, 3, 7, 6), 0, "2024_3_7_0", utc(2024, 3, 7, 0), utc(2024, 3, 7, 6)},  // boundary: earlier
        {utc(2024, 3, 7, 6, 0, 0, 1), 1, "2024_3_7_1", utc(2024, 3, 7, 6), utc(2024, 3, 7, 12)},
        {utc(2024, 3, 7, 18), 2, "2024_3_7_2", utc(2024, 3, 7, 12), utc(2024, 3, 7, 18)},
        {utc(2024, 3, 7, 18, 0, 1), 3, "2024_3_7_3", utc(2024, 3, 7, 18), utc(2024, 3, 7, 23, 59, 59)},
        {utc(2024, 3, 7, 23, 59, 59), 3, "2024_3_7_3", utc(2024, 3, 7, 18), utc(2024, 3, 7, 23, 59, 59)},
        // The last fraction of a second before midnight still belongs to the last frame.
        {utc(2024, 3, 7, 23, 59, 59, 999).AddTicks(9999), 3, "2024_3_7_3", utc(2024, 3, 7, 18),
         utc(2024, 3, 7, 23, 59, 59)},
        {utc(2024, 12, 31, 23, 59, 59, 500), 3, "2024_12_31_3", utc(2024, 12, 31, 18),
         utc(2024, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        const MyUtils::TimeFrame frame = MyUtils::GetTimeFrame(6, c.t);
        EXPECT_EQ(frame.index, c.index) << c.t.ToIsoText();
        EXPECT_EQ(frame.key, c.key) << c.t.ToIsoText();
        EXPECT_EQ(frame.start, c.start) << c.t.ToIsoText();
        EXPECT_EQ(frame.end, c.end) << c.t.ToIsoText();
        // The text-only call must give the same key as the full frame.
        EXPECT_EQ(MyUtils::GetTimeFrameStr(6, c.t), c.key);
    }
}

TEST_F(MyUtilsTimeTest, DayFramesThatDoNotDivideTheDay) {
    // Five-hour frames fit four times and reach 20:00. 21:30 lies in none of them, so it gets
    // index 0 with the whole day as its range.
    const MyUtils::TimeFrame late = MyUtils::GetTimeFrame(5, utc(2024, 3, 7, 21, 30));
    EXPECT_EQ(late.index, 0);
    EXPECT_EQ(late.key, "2024_3_7_0");
    EXPECT_EQ(late.start, utc(2024, 3, 7));
    EXPECT_EQ(late.end, utc(2024, 3, 7, 23, 59, 59));
    // Just inside the fourth and last whole frame, 15:00 to 20:00.
    EXPECT_EQ(MyUtils::GetTimeFrameStr(5, utc(2024, 3, 7, 19, 59)), "2024_3_7_3");
    EXPECT_EQ(MyUtils::GetTimeFrameStr(24, utc(2024, 3, 7, 23, 59, 59, 900)), "2024_3_7_0");
    // A frame longer than the day leaves no whole frame, so index 0 applies here too.
    EXPECT_EQ(MyUtils::GetTimeFrameStr(25, utc(2024, 3, 7, 12)), "2024_3_7_0");
    EXPECT_EQ(MyUtils::GetTimeFrameStr(1, utc(2024, 3, 7, 23, 30)), "2024_3_7_23");
    EXPECT_EQ(MyUtils::GetTimeFrameStr(0, utc(2024, 3, 7, 23, 30)), "2024_3_7_23");  // below 1 counts as 1
}

TEST_F(MyUtilsTimeTest, DayFramesUseTheCalendarDateOfTheValueGiven) {
    // A local value is cut by its own calendar date; the frame values are labelled UTC.
    const DateTime local(2024, 3, 8, 1, 0, 0, 0, DateTimeKind::Local);
    const MyUtils::TimeFrame frame = MyUtils::GetTimeFrame(6, local);
    // Converted to UTC, this value would be 18:00 on 7 March and the key 2024_3_7_2. Getting
    // 2024_3_8_0 shows that no conversion takes place.
    EXPECT_EQ(frame.key, "2024_3_8_0");
    EXPECT_EQ(frame.start.Kind(), DateTimeKind::Utc);
}

TEST_F(MyUtilsTimeTest, FrameNowUsesTheCurrentUtcTime) {
    // 2024-03-08 01:00 local (+07:00) is 2024-03-07 18:00 UTC: the UTC day counts.
    clock->setUtcNow(utc(2024, 3, 7, 18, 0, 1));
    EXPECT_EQ(MyUtils::GetTimeFrameNow(6), "2024_3_7_3");
    clock->setUtcNow(utc(2024, 3, 7, 17, 59));
    EXPECT_EQ(MyUtils::GetTimeFrameNow(6), "2024_3_7_2");
}

TEST_F(MyUtilsTimeTest, FramesOfTheYear) {
    // Days count from zero, so 15 January is day 14 and 14 / 7 = 2. The frame starts 14 days after
    // 1 January, and its end is the midnight that opens the next frame, not the last second before
    // it as with day frames.
    const MyUtils::TimeFrame frame = MyUtils::GetTimeFrameOfYear(7, utc(2024, 1, 15, 12));
    EXPECT_EQ(frame.index, 2);
    EXPECT_EQ(frame.key, "2024_2");
    EXPECT_EQ(frame.start, utc(2024, 1, 15));
    EXPECT_EQ(frame.end, utc(2024, 1, 22));
    EXPECT_EQ(MyUtils::GetTimeFrameOfYear(7, utc(2024, 1, 1)).key, "2024_0");
    // 2024 is a leap year, so 31 December is day 365, and 365 / 7 gives 52.
    EXPECT_EQ(MyUtils::GetTimeFrameOfYear(7, utc(2024, 12, 31, 23, 59)).key, "2024_52");
    EXPECT_EQ(MyUtils::GetTimeFrameOfYear(1, utc(2023, 12, 31)).key, "2023_364");
    const MyUtils::TimeFrame huge = MyUtils::GetTimeFrameOfYear(2147483647, utc(2024, 6, 1));
    EXPECT_EQ(huge.key, "2024_0");
    // Adding that many days would leave the calendar, so the end is held at the largest date.
    EXPECT_EQ(huge.end, DateTime::MaxValue());
}

TEST_F(MyUtilsTimeTest, YearFramesLogTheirDaysInTestBuilds) {
    engine::log::Capture log;
    MyUtils::GetTimeFrameOfYear(7, utc(2024, 1, 15, 12));
    // Has to be checked before test mode is switched on, since the same capture collects the
    // output of both calls.
    EXPECT_FALSE(log.contains("Day of Year:"));
    {
        // Active only until the block closes, so the setting does not leak into later tests.
        const engine::log::TestModeLog testModeLog;
        MyUtils::GetTimeFrameOfYear(7, utc(2024, 1, 15, 12));
    }
    // Frame 2 of seven days spans days 14 to 21, counted from zero; the index comes last.
    EXPECT_TRUE(log.contains("Day of Year: 14 21 2"));
}

TEST_F(MyUtilsTimeTest, HourFramesSince2000) {
    // Frames are counted from 2000-01-01 00:00 without restarting each day or year, so the key
    // needs no date. Frame 8 covers hours 32 to 36, which is 08:00 to 12:00 on 2 January.
    const MyUtils::TimeFrame frame = MyUtils::GetTimeFrameHoursSince2000(4, utc(2000, 1, 2, 9, 30));
    EXPECT_EQ(frame.index, 8);  // 33 whole hours / 4
    EXPECT_EQ(frame.key, "h_8");
    EXPECT_EQ(frame.start, utc(2000, 1, 2, 8));
    EXPECT_EQ(frame.end, utc(2000, 1, 2, 12));
    // 8832 days x 24 + 13 hours = 211981; the unfinished hour is dropped.
    EXPECT_EQ(MyUtils::GetTimeFrameHoursSince2000(1, utc(2024, 3, 7, 13, 59, 59)).key, "h_211981");
    // One millisecond before the first 24 hours are over is still frame 0.
    EXPECT_EQ(MyUtils::GetTimeFrameHoursSince2000(24, utc(2000, 1, 1, 23, 59, 59, 999)).key, "h_0");
}

}  // namespace
