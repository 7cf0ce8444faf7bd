// The player's season-event state as the facade hands it out, and its token balance.
#pragma once

#include <memory>

#include "game/database/records/ProgressRecords.h"

namespace DBHelper {

// The state in the cached progress record. A fresh one (no progress, claims or logins, last login day -1,
// no tokens) is stored when there is none, when the configured season event's code differs from the stored
// one, or when `forceReset` is set. Never null: a state made without game data is not stored.
std::shared_ptr<SeasonEventData> GetSeasonEventData(bool forceReset);

// The season-event token balance of the current season-event state.
int32_t GetUserEventToken();

// The login of the event's current day (by the device's date): nothing without an event, or when a day at
// or after it was recorded already; otherwise the day is marked (restoring the day's spins) and, while the
// event is available, the game data saved. True when a day was recorded.
bool CheckDailyLoginSeasonEvent();
// A token is held and fewer than 100 spins were made today (the fixed cap of the notice, not the
// configured one).
bool HasSeasonEventSpinToken();
// Some quest row's kind has progressed at least the row's value beyond its claimed points; false for an
// empty table and for a row whose variable names no kind.
bool HasUnclaimedSeasonEventQuest();

}  // namespace DBHelper
