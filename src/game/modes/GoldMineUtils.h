// The gold mine: the gold-rush mode played as a daily event.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

class GoldMineUtils {
public:
    // The key of the stored day of the last refill in the player's key/value data.
    static constexpr const char* gold_mine_time = "gold_mine_time";

    // The daily plays shown and reported: configuration "gold_mine_daily_play", 2 by default.
    static int32_t GetDailyGoldMinePlay();
    // Plays are left today; false without game data.
    static bool CanPlayGoldMine();
    // Seconds from now to the next local midnight.
    static double GetGoldMineTimeLeft();
    // By the device's local date: when it is later than the stored day (five days ago when absent), stores
    // today's midnight, refills the plays left to the gold-rush dungeon's daily keys and caches the game
    // data; true then. False without game data.
    static bool CheckGoldMineTime();
    // The stored day of the last refill; today minus 5 days when none is stored.
    static engine::DateTime GetGoldMineTime();
    // Stores today's local midnight as the day of the last refill.
    static void SetGoldMineTime();
};
