// The boss raid played as a daily event.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

class BossRaidUtils {
public:
    // The key of the stored day of the last refill in the player's key/value data.
    static constexpr const char* boss_raid_time = "boss_raid_time";

    // The daily plays: the daily keys of the boss-raid dungeon row (2 without a row).
    static int32_t GetDailyBossRaidPlay();
    // The boss raid's unlock rule holds and plays are left today; false without game data.
    static bool CanPlayBossRaid();
    // Seconds from now to the next local midnight.
    static double GetBossRaidTimeLeft();
    // As GoldMineUtils::CheckGoldMineTime, with its own stored day and the boss-raid dungeon's daily keys.
    static bool CheckBossRaidTime();
    // The stored day of the last refill; today minus 5 days when none is stored.
    static engine::DateTime GetBossRaidTime();
    // Stores today's local midnight as the day of the last refill.
    static void SetBossRaidTime();
};
