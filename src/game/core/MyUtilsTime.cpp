// Clock readings, duration texts and time frames of MyUtils.
#include "game/core/MyUtilsTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"

namespace MyUtils {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

const DateTime kUnixEpoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
const DateTime kEpoch2000(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);

// The frame functions divide by the interval, so zero must not get through. The function name only
// serves the log line.
int checkedInterval(int interval, const char* function) {
    if (interval >= 1) return interval;
    engine::log::error("{}: interval {} is below 1; using 1", function, interval);
    return 1;
}

// base + count x unit (unit > 0), held within the calendar (intervals are small in practice, not by type).
DateTime shifted(const DateTime& base, int64_t count, int64_t unit) {
    int64_t offset = 0;
    int64_t ticks = 0;
    if (__builtin_mul_overflow(count, unit, &offset) || __builtin_add_overflow(base.Ticks(), offset, &ticks))
        ticks = count < 0 ? 0 : DateTime::MaxTicks;
    // Keeps the kind of the base, so frames counted from a UTC start are UTC as well.
    return DateTime(ticks, base.Kind());
}

// Expects a value already rounded down: 9.6 would be printed as 10 and still get the leading zero.
// Values of 100 and more keep all their digits.
std::string twoDigits(double whole) {
    std::string text = engine::formatFixed(whole, 0);
    return whole < 10 ? "0" + text : text;
}

}  // namespace

double GetCurrentTimeInSeconds() {
    return (engine::Clock::UtcNow() - kUnixEpoch).TotalSeconds();
}

double GetCurrentTimeInMilliseconds() {
    return (engine::Clock::UtcNow() - kUnixEpoch).TotalMilliseconds();
}

// The argument counts milliseconds, so 1000 is one second after the epoch. The result is in local
// time, and NaN gives the epoch itself.
DateTime UnixTimeStampToDateTime(double unixTimeStamp) {
    // AddMilliseconds rounds to whole milliseconds and holds the result within the calendar.
    return kUnixEpoch.AddMilliseconds(std::isnan(unixTimeStamp) ? 0.0 : unixTimeStamp).ToLocalTime();
}

std::string FormatTimeHours(int hours) {
    if (hours < 24) return fmt::format("{}h", hours);
    // 30 hours read "1D 6h".
    return fmt::format("{}D {}h", hours / 24, hours % 24);
}

std::string FormatTimeMinutes(int mins) {
    if (mins < 60) return fmt::format("{}m", mins);
    return fmt::format("{}h{}m", mins / 60, mins % 60);
}

std::string FormatTimeDayOrHour(int mins) {
    if (mins < 60) return fmt::format("{}m", mins);
    if (mins < 1440) return fmt::format("{}h{}m", mins / 60, mins % 60);
    // From one day on the minutes are dropped: 1500 reads "1D 1h".
    return fmt::format("{}D {}h", mins / 1440, (mins / 60) % 24);
}

std::string FormatTimeSeconds(int seconds) {
    const int h = seconds / 3600;
    // Takes the full hours out of the total minutes: 3725 seconds are 62 minutes, less 60, so the
    // text is "1h2m5s".
    const int m = seconds / 60 - 60 * h;
    const int s = seconds % 60;
    if (seconds >= 3600) return fmt::format("{}h{}m{}s", h, m, s);
    return fmt::format("{}m{}s", m, s);
}

// Differs from FormatTimeSeconds in leaving out zero seconds: 3600 reads "1h0m" and 60 reads "1m",
// while 45 still reads "0m45s".
std::string FormatTimeSecondsSimple(int seconds) {
    const int h = seconds / 3600;
    const int m = seconds / 60 - 60 * h;
    const int s = seconds % 60;
    std::string text = seconds >= 3600 ? fmt::format("{}h{}m", h, m) : fmt::format("{}m", m);
    if (s >= 1) text += fmt::format("{}s", s);
    return text;
}

std::string ConvertSecondsToTime(float timer) {
    // A countdown that overshoots (or a NaN) must not print "0-1:0-5".
    const float t = timer > 0.0f ? timer : 0.0f;
    if (!std::isfinite(t)) return "00:00";
    // Minutes are not split into hours, so 3725 seconds read "62:05". Both parts are rounded down,
    // so 59.9 reads "00:59".
    const float minutes = std::floor(t / 60.0f);
    const float seconds = std::floor(std::fmod(t, 60.0f));
    return fmt::format("{}:{}", twoDigits(minutes), twoDigits(seconds));
}

// Gives whole minutes from a number and a one-letter unit: "2d" is 2880 and "1.5h" is 90. Absent,
// empty or unreadable text gives 0, which a caller cannot tell from a real zero.
int ParseTime(std::optional<std::string_view> timeString) {
    if (!timeString || timeString->empty()) return 0;
    const char unit = timeString->back();
    // The last character is taken as the unit whatever it is, so a bare "90" is read as 9 with
    // unit "0" and ends in the default case.
    const float number = engine::parseFloat(timeString->substr(0, timeString->size() - 1)).value_or(0.0f);
    float minutes = 0.0f;
    switch (unit) {
        case 'd':
            minutes = number * 24.0f * 60.0f;
            break;
        case 'h':
            minutes = number * 60.0f;
            break;
        case 'm':
            minutes = number;
            break;
        default:
            return 0;
    }
    // 2^31 is exact in float; the int range is [-2^31, 2^31). NaN fails both tests.
    if (!(minutes >= -2147483648.0f && minutes < 2147483648.0f)) return 0;
    // The fraction is cut off, so "1.5m" gives 1.
    return static_cast<int>(minutes);
}

TimeFrame GetTimeFrame(int hourInterval, const DateTime& time_to_check) {
    hourInterval = checkedInterval(hourInterval, "GetTimeFrame");
    const int year = time_to_check.Year();
    const int month = time_to_check.Month();
    const int day = time_to_check.Day();
    // Built from the date parts of the given time and marked UTC; the time itself is not converted
    // first.
    const DateTime dayStart(year, month, day, 0, 0, 0, 0, DateTimeKind::Utc);
    const DateTime dayEnd(year, month, day, 23, 59, 59, 0, DateTimeKind::Utc);
    // The last frame is reported as ending at 23:59:59 but holds every instant up to midnight.
    const DateTime nextDay = dayStart + TimeSpan(1, 0, 0, 0);
    const int count = 24 / hourInterval;
    for (int i = 0; i < count; ++i) {
        const DateTime start = dayStart + TimeSpan(i * hourInterval, 0, 0);
        // The last frame would end at midnight of the next day; the minimum brings it back to
        // 23:59:59.
        const DateTime end = std::min(dayStart + TimeSpan((i + 1) * hourInterval, 0, 0), dayEnd);
        const bool holds =
            start <= time_to_check && (time_to_check <= end || (end == dayEnd && time_to_check < nextDay));
        // Both ends count and the earlier frame is tried first, so with an interval of 6 exactly
        // 06:00:00 belongs to frame 0 and the next second to frame 1. The index in the key keeps
        // the frames of one day apart.
        if (holds) return {start, end, i, fmt::format("{}_{}_{}_{}", year, month, day, i)};
    }
    return {dayStart, dayEnd, 0, fmt::format("{}_{}_{}_0", year, month, day)};
}

std::string GetTimeFrameStr(int hour_interval, const DateTime& timeCheck) {
    return GetTimeFrame(hour_interval, timeCheck).key;
}

std::string GetTimeFrameNow(int hour_interval) {
    // Reads the UTC clock, so the frames change at UTC hours and not at local ones.
    return GetTimeFrameStr(hour_interval, engine::Clock::UtcNow());
}

TimeFrame GetTimeFrameOfYear(int daysInterval, const DateTime& time_to_check) {
    daysInterval = checkedInterval(daysInterval, "GetTimeFrameOfYear");
    const int year = time_to_check.Year();
    const DateTime yearStart(year, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // Days count from 0 on the first of January. Day 45 with an interval of 30 gives frame 1, from
    // day 30 up to day 60.
    const int d = (time_to_check - yearStart).Days() / daysInterval;
    // The test spares the formatting when logging is off.
    if (SimpleLog::Enabled())
        SimpleLog::Log(
            fmt::format("Day of Year: {} {} {}", d * daysInterval, daysInterval + d * daysInterval, d));
    // The end is the start of the following frame, unlike the 23:59:59 of GetTimeFrame. It is not
    // cut at the year's end: with an interval of 7, frame 52 starts on day 364 and ends on day
    // 371, while the next year counts from 0 again. The factors are widened to 64 bits because (d
    // + 1) x interval can exceed an int.
    return {shifted(yearStart, int64_t{d} * daysInterval, TimeSpan::TicksPerDay),
            shifted(yearStart, (int64_t{d} + 1) * daysInterval, TimeSpan::TicksPerDay), d,
            fmt::format("{}_{}", year, d)};
}

// Frames run on across days and years without restarting, so the number alone makes the key.
TimeFrame GetTimeFrameHoursSince2000(int hoursInterval, const DateTime& timeToCheck) {
    hoursInterval = checkedInterval(hoursInterval, "GetTimeFrameHoursSince2000");
    const int64_t hours = (timeToCheck - kEpoch2000).Ticks() / TimeSpan::TicksPerHour;
    // 100 hours with an interval of 24 give frame 4, which spans hours 96 to 120.
    const auto n = static_cast<int>(hours / hoursInterval);
    return {shifted(kEpoch2000, int64_t{n} * hoursInterval, TimeSpan::TicksPerHour),
            shifted(kEpoch2000, (int64_t{n} + 1) * hoursInterval, TimeSpan::TicksPerHour), n,
            fmt::format("h_{}", n)};
}

}  // namespace MyUtils
