// The mini-events' per-player state as the facade reads and writes it: the event points, the day of the
// last daily reset with the reset itself, and the claimed flags of the reward-track chests.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/records/MiniEventTables.h"

namespace DBHelper {

// The dice total of the day for Monopoly, the whack-a-mole score total for WhackAMole; 0 for the other
// events and for a closed one.
int32_t GetPlayerMiniEventRewardPoint(MiniEventType type);

// "<name code>_active_day", the user-data key of the day of the last reset.
std::string MiniEventActiveDayKey(MiniEventType type);
// The stored reset day; today minus 5 days when the event is closed or nothing readable is stored.
engine::DateTime GetMiniEventActiveDay(MiniEventType type);
// Stores today's local date; nothing for a closed event.
void SetMiniEventActiveDay(MiniEventType type);
// When the event is open and its reset day's date is not today's (earlier or later): stores today and
// resets the event. True when it reset.
bool CheckNewDayMiniEvent(MiniEventType type);
// CheckNewDayMiniEvent for Monopoly, then WhackAMole.
void CheckNewDayAllMiniEvent();
// The daily reset of an open event: its game's board or score back to zero, its claimed chests, ad plays
// and refill count emptied, its tokens set to the cap (a surplus is dropped); saved (cached), and now
// stored as the last refill time.
void ResetMiniEvent(MiniEventType type);

// "RewardProgressChest-<chest index>", the claimed flag's key.
std::string MiniEventRewardChestKey(int32_t chestID);
// False when the event is closed, has no state or no flag for the chest; else the flag.
bool IsMiniEventRewardChestClaim(MiniEventType type, int32_t chestID);
// Sets the flag (adding it); nothing for a closed event or one without state. Does not save.
void SetMiniEventRewardChestClaim(MiniEventType type, int32_t chestID, bool isClaim);

}  // namespace DBHelper
