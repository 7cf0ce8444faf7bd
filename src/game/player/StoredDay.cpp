// Stored reset days and times as ISO 8601 texts of local time.
#include "game/player/StoredDay.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/player/UserData.h"

namespace {

// A clock reading without a zone counts as local time.
engine::DateTime asLocal(const engine::DateTime& time) {
    if (time.Kind() == engine::DateTimeKind::Utc) return time.ToLocalTime();
    return time.WithKind(engine::DateTimeKind::Local);
}

}  // namespace

namespace StoredDay {

engine::DateTime Get(const std::string& key) {
    const engine::DateTime absent = engine::Clock::Now().Date().AddDays(-5);
    const std::string text = UserData::GetDataString(key, std::string());
    if (text.empty()) return absent;
    if (const std::optional<engine::DateTime> day = engine::DateTime::Parse(text)) return *day;
    engine::log::warn("StoredDay: \"{}\" under {} is not a date-time; it counts as not stored", text, key);
    return absent;
}

void StoreToday(const std::string& key) {
    const engine::DateTime today = engine::Clock::Now().Date();
    // The stored day only moves forward: a clock set back leaves the later day in place.
    if (!UserData::GetDataString(key, std::string()).empty() && Get(key).Date() > today) return;
    UserData::SetDataString(key, today.ToIsoText());
}

bool IsNewDay(const std::string& key) {
    return Get(key).Date() < engine::Clock::Now().Date();
}

std::optional<engine::DateTime> GetTime(const std::string& key) {
    const std::string text = UserData::GetDataString(key, std::string());
    if (text.empty()) return std::nullopt;
    if (const std::optional<engine::DateTime> time = engine::DateTime::Parse(text)) return asLocal(*time);
    engine::log::warn("StoredDay: \"{}\" under {} is not a date-time; it counts as not stored", text, key);
    return std::nullopt;
}

void StoreTime(const std::string& key, const engine::DateTime& time) {
    UserData::SetDataString(key, asLocal(time).ToIsoText());
}

}  // namespace StoredDay
