// The day of a feature's last daily reset, kept as text in the player's key/value data: the side modes,
// mini-events and castle reset once per local date through it.
#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace StoredDay {

// The stored local day under `key`; today minus 5 days when nothing is stored. A text that does not read
// as a date-time is logged and counts as nothing stored.
engine::DateTime Get(const std::string& key);
// Stores today's local midnight under `key` (cached game data, no database write); a stored day later than
// today (the clock was set back) is kept.
void StoreToday(const std::string& key);
// Today's local date is later than the stored day's: a clock set back is no new day.
bool IsNewDay(const std::string& key);

// A stored local date-time under `key`; none when nothing is stored or the text does not read as a
// date-time (that is logged).
std::optional<engine::DateTime> GetTime(const std::string& key);
// Stores `time` as ISO 8601 local time under `key` (cached game data, no database write).
void StoreTime(const std::string& key, const engine::DateTime& time);

}  // namespace StoredDay
