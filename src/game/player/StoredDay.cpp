// Stored reset days as ISO date-time texts of local midnight.
#include "game/player/StoredDay.h"

#include <optional>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/player/UserData.h"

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
    UserData::SetDataString(key, engine::Clock::Now().Date().ToIsoText());
}

bool IsNewDay(const std::string& key) {
    return Get(key).Date() != engine::Clock::Now().Date();
}

}  // namespace StoredDay
