// The gold mine: the gold-rush mode played as a daily event.
#pragma once

#include <cstdint>

class GoldMineUtils {
public:
    // The daily plays shown and reported: configuration "gold_mine_daily_play", 2 by default.
    static int32_t GetDailyGoldMinePlay();
    // Plays are left today; false without game data.
    static bool CanPlayGoldMine();
    // By the device's local date: when it differs from the day stored in "gold_mine_time" (five days ago
    // when absent), stores today's midnight, refills the plays left to the gold-rush dungeon's daily keys
    // and caches the game data; true then. False without game data.
    static bool CheckGoldMineTime();
};
