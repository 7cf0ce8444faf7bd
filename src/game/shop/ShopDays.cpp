// The shop's stored days and times.
#include "game/shop/ShopDays.h"

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/player/UserData.h"

namespace ShopDays {

std::string DayText(const engine::DateTime& local) {
    // The zero padding keeps the form fixed: 7 March 2024 gives "2024-03-07".
    return fmt::format("{:04}-{:02}-{:02}", local.Year(), local.Month(), local.Day());
}

std::string TimeText(const engine::DateTime& local) {
    return local.WithKind(engine::DateTimeKind::Unspecified).ToIsoText();
}

std::optional<engine::DateTime> ReadText(std::string_view text) {
    return engine::DateTime::Parse(text);
}

engine::DateTime GetStoredDay(const std::string& key) {
    // Five days back is before today, so a key never stored makes IsNewDay true.
    const engine::DateTime absent = engine::Clock::Now().Date().AddDays(-5);
    const std::string text = UserData::GetDataString(key, "");
    if (text.empty()) return absent;
    if (const auto day = ReadText(text)) return *day;
    SimpleLog::LogWarning(
        fmt::format("Shop: the stored day {} \"{}\" is not a date; it counts as absent", key, text));
    return absent;
}

void StoreToday(const std::string& key) {
    // With the 12th stored and the clock at the 10th, the 12th stays and IsNewDay is false until
    // the 13th. A text that is not a date reads as five days ago, so it is overwritten.
    const engine::DateTime now = engine::Clock::Now();
    // The stored day only moves forward: a clock set back leaves the later day in place.
    if (!UserData::GetDataString(key, "").empty() && GetStoredDay(key).Date() > now.Date()) return;
    UserData::SetDataString(key, DayText(now));
}

bool IsNewDay(const std::string& key) {
    // Both sides are cut to the day, so a stored text that also holds a time of today does not
    // count as new.
    return GetStoredDay(key).Date() < engine::Clock::Now().Date();
}

}  // namespace ShopDays
