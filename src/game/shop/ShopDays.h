// The days the shop's daily resets keep as user-data texts, in one invariant form ("yyyy-MM-dd", the local
// calendar day), and the local date-times it keeps in stored preferences (engine::DateTime's ISO text).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace ShopDays {

// The day of a local date-time as stored text.
std::string DayText(const engine::DateTime& local);
// A local date-time as stored text, without a zone.
std::string TimeText(const engine::DateTime& local);
// The stored text read back; none for a text that is not one.
std::optional<engine::DateTime> ReadText(std::string_view text);

// The day stored under the user-data key; today minus 5 days when absent, and also (with a log line) when
// the text is not a date, so a stored text of another form counts as a new day.
engine::DateTime GetStoredDay(const std::string& key);
// Stores today under the user-data key; a stored day later than today (the clock was set back) is kept.
void StoreToday(const std::string& key);
// Whether today is later than the stored day.
bool IsNewDay(const std::string& key);

}  // namespace ShopDays
