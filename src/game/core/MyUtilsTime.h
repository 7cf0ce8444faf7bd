// MyUtils time helpers: the clock in Unix units, short duration texts, duration texts of offer
// configuration, and the numbered time frames whose keys mark the current period in saved state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace MyUtils {

// A numbered period: [start, end] with its index and its key text.
struct TimeFrame {
    engine::DateTime start;
    engine::DateTime end;
    int index = 0;
    std::string key;
};

// Seconds (with fraction) from 1970-01-01 UTC to now (engine::Clock).
double GetCurrentTimeInSeconds();
double GetCurrentTimeInMilliseconds();
// The Unix epoch plus `unixTimeStamp` milliseconds (rounded to whole milliseconds), as local time.
// Values past either end of the calendar give its first or last instant; NaN gives the epoch.
engine::DateTime UnixTimeStampToDateTime(double unixTimeStamp);

// Duration texts. Integer division and remainder truncate toward zero.
std::string FormatTimeHours(int hours);            // 5 -> "5h", 50 -> "2D 2h"
std::string FormatTimeMinutes(int mins);           // 45 -> "45m", 125 -> "2h5m"
std::string FormatTimeDayOrHour(int mins);         // 45 -> "45m", 125 -> "2h5m", 3000 -> "2D 2h"
std::string FormatTimeSeconds(int seconds);        // 5 -> "0m5s", 3725 -> "1h2m5s"
std::string FormatTimeSecondsSimple(int seconds);  // 65 -> "1m5s", 60 -> "1m", 3600 -> "1h0m"
// "mm:ss" with whole minutes that may pass 99: 65.7 -> "01:05", 6005 -> "100:05". Negative and NaN
// timers show "00:00".
std::string ConvertSecondsToTime(float timer);

// Whole minutes of a number followed by a unit letter: "1.5h" -> 90, "2d" -> 2880, "30m" -> 30. The
// number reads as a float ("." as point, blanks and a sign allowed); the product is computed in single
// precision and truncated. An absent or empty text, an unreadable number, another last character ("45")
// or a result outside the int range give 0.
int ParseTime(std::optional<std::string_view> timeString);

// Frames of the calendar day of `time_to_check` (its year, month and day, labelled UTC), each
// `hourInterval` hours long: frame i runs from i x hourInterval hours to the next boundary, at most to
// 23:59:59, ends included, so a boundary instant belongs to the earlier frame; the last frame also holds
// the final fraction of a second before midnight. Key "2024_3_7_2" (no leading zeros). A time after the
// last whole frame (the interval does not divide 24, or is above 24) gets the whole day as frame 0. An
// interval below 1 counts as 1.
TimeFrame GetTimeFrame(int hourInterval, const engine::DateTime& time_to_check);
std::string GetTimeFrameStr(int hour_interval, const engine::DateTime& timeCheck);
// The key of the frame of the current UTC time.
std::string GetTimeFrameNow(int hour_interval);
// Frames of `daysInterval` days from 1 January of the time's year, UTC; key "2024_2".
TimeFrame GetTimeFrameOfYear(int daysInterval, const engine::DateTime& time_to_check);
// Frames of `hoursInterval` hours from 2000-01-01 00:00 UTC, by whole hours truncated toward zero; key
// "h_1234".
TimeFrame GetTimeFrameHoursSince2000(int hoursInterval, const engine::DateTime& timeToCheck);

}  // namespace MyUtils
