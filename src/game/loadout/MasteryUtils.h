// The mastery trees' stats as the hero stat model takes them.
#pragma once

class HeroMainStatModel;

class MasteryUtils {
public:
    // Sums each levelled mastery's value (its formula at the player's level) by boost kind, per tree
    // ("common", "promotion"), and sets the common ATK, HP and ASPD and promotion ATK and HP slots of
    // `model` to the sums; a kind without a levelled node keeps its slot. Then,
    // with reload_all_stat, recomputes every stat.
    static void ApplyMasteryStat(HeroMainStatModel& model, bool reload_all_stat);
};
