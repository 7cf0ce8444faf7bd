// The mastery trees' stats as the hero stat model takes them.
#pragma once

#include <cstdint>

class HeroMainStatModel;

enum class MasteryType : int32_t { Common = 0, Promotion = 1 };

class MasteryUtils {
public:
    // The player holds mastery points of the tree and some node of it is unlocked, below its max level and
    // priced within those points. False without game data.
    static bool IsMasteryUpgradeAble(MasteryType type);

    // Sums each levelled mastery's value (its formula at the player's level) by boost kind, per tree
    // ("common", "promotion"), and sets the common ATK, HP and ASPD and promotion ATK and HP slots of
    // `model` to the sums; a kind without a levelled node keeps its slot. Then,
    // with reload_all_stat, recomputes every stat.
    static void ApplyMasteryStat(HeroMainStatModel& model, bool reload_all_stat);
};
