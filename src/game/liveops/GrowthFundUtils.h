// The claim marks of the growth funds' levels, one per track.
#pragma once

#include <cstdint>

#include "game/database/records/GiftTables.h"

// The three tracks of a growth-fund level.
enum class GrowthFundType : int32_t {
    Free = 0,
    Fund1 = 1,
    Fund2 = 2,
};

class GrowthFundUtils {
public:
    // Whether the player's record of the row's fund level has the track's claim flag; false without one.
    static bool IsClaim(const DBGrowthFund& fund, GrowthFundType type);
    // Sets the track's claim flag, creating the record (under the row's `fundId`) when absent. Does not
    // re-cache: the claiming rule saves.
    static void SetClaim(const DBGrowthFund& fund, GrowthFundType type);
};
