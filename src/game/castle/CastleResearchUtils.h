// Castle research rules.
#pragma once

class HeroMainStatModel;

class CastleResearchUtils {
public:
    // Applies the stats of the player's research levels to the stat model. The research table is not
    // built yet, so there are no stat values to apply: the model keeps its cleared slots.
    static void ApplyResearchStat(HeroMainStatModel& model, bool reload_all_stat);
};
