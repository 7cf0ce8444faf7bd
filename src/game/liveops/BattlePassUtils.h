// Which battle-pass season runs now.
#pragma once

#include <cstdint>
#include <utility>

class BattlePassUtils {
public:
    // (true, season) of the first enabled season row whose [start, end) holds the current UTC time;
    // (false, 0) when none. The season table is not built yet, so no season row exists and none runs.
    static std::pair<bool, int32_t> GetRunningSeason();
    static bool IsSeasonRunning(int32_t season);
};
