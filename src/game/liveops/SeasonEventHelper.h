// The player's season-event state as the facade hands it out, and its token balance.
#pragma once

#include <memory>

#include "game/database/records/ProgressRecords.h"

namespace DBHelper {

// The state in the cached progress record. A fresh one (no progress, claims or logins, last login day -1,
// no tokens) is stored and the game data saved (not forced) when there is none, when the running season
// event's code differs from the stored one, or when `forceReset` is set; without a running event (no row,
// or dates that do not read) a stored state stays. Never null: a state made without game data is not stored.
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
// Some quest row's kind (Login when its variable names none) has progressed at least the row's value beyond
// its claimed points; false for an empty table and for rows whose value is 0 or less.
bool HasUnclaimedSeasonEventQuest();

}  // namespace DBHelper
