// The boss raid played as a daily event.
#pragma once

#include <cstdint>

class BossRaidUtils {
public:
    // The daily plays: the daily keys of the boss-raid dungeon row (2 without a row).
    static int32_t GetDailyBossRaidPlay();
};
