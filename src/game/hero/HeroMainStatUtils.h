// Gold-upgrade values of a stat by fixed rules, without configuration; the stat recompute does not use
// them. Fractions are computed in single precision.
#pragma once

#include "game/database/records/HeroMainStat.h"

class HeroMainStatUtils {
public:
    // The value at the player's upgrade level of the stat (1 without game data).
    static double CalcMainStatUpgrade(HeroMainStat stat);
    static double CalcMainStatFull(HeroMainStat stat);
    // The same at a given upgrade level.
    static double ValueAtLevel(HeroMainStat stat, int level);
};
