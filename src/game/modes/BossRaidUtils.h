// The boss raid played as a daily event.
#pragma once

#include <cstdint>

class BossRaidUtils {
public:
    // The daily plays: the daily keys of the boss-raid dungeon row (2 without a row).
    static int32_t GetDailyBossRaidPlay();
    // The boss raid's unlock rule holds and plays are left today; false without game data.
    static bool CanPlayBossRaid();
    // As GoldMineUtils::CheckGoldMineTime, with the day stored in "boss_raid_time" and the boss-raid
    // dungeon's daily keys.
    static bool CheckBossRaidTime();
};
