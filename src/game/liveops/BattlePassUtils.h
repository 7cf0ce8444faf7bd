// Which battle-pass season runs now.
#pragma once

#include <cstdint>
#include <utility>

class BattlePassUtils {
public:
    // (true, season) of the first enabled season row whose [start, end) holds the current UTC time;
    // (false, 0) when none.
    static std::pair<bool, int32_t> GetRunningSeason();
    // The season's row exists, is enabled and holds the current UTC time.
    static bool IsSeasonRunning(int32_t season);
};
