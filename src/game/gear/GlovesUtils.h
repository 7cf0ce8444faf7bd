// The gloves' stats as the hero stat model takes them: the attack and health of a pair from the configured
// bases and formulas, and the equipped pair written into the model's gloves slots.
#pragma once

#include <cstdint>
#include <utility>

class HeroMainStatModel;

class GlovesUtils {
public:
    // (attack, health) as fractions of a pair at `level` (item level plus enhance level) and rarity; 0 for
    // a rarity without a configured base.
    static std::pair<double, double> GetGlovesMainStat(int32_t level, int32_t rarity);
    // Adds the equipped pair's ATK and HP and its ATK, HP, CritDmg and SkillDmg bonus lines (value / 100) to
    // the run state's stat model (or `model`); then, with reload_all_stat, recomputes every stat. Without
    // equipped gloves nothing is added.
    static void ApplyGlovesStat(bool reload_all_stat);
    static void ApplyGlovesStat(HeroMainStatModel& model, bool reload_all_stat);
    // Forgets the bases and formulas read so far.
    static void ResetCache();
};
