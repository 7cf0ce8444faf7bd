// The gloves' stats as the hero stat model takes them: the attack and health of a pair from the configured
// bases and formulas, and the equipped pair written into the model's gloves slots.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/database/records/OfferData.h"
#include "game/database/records/PlayerTables.h"

class HeroMainStatModel;

class GlovesUtils {
public:
    // (attack, health) as fractions of a pair at `level` (item level plus enhance level) and rarity; 0 for
    // a rarity without a configured base.
    static std::pair<double, double> GetGlovesMainStat(int32_t level, int32_t rarity);
    // Adds the equipped pair's ATK and HP and its ATK, HP, CritDmg and SkillDmg bonus lines (value / 100) to
    // `model`; then, with reload_all_stat, recomputes every stat. Without
    // equipped gloves nothing is added.
    static void ApplyGlovesStat(HeroMainStatModel& model, bool reload_all_stat);
    // A new gloves row, not stored: a new uid, the current player id, the level, rarity and bonus lines, and
    // the name code of a gloves kind of that rarity drawn uniformly (gameplay random stream). Null (logged)
    // when the rarity has no gloves kind.
    static std::shared_ptr<DBPlayerGloves> CreatePlayerGloves(int32_t level, int32_t rarity,
                                                              const std::vector<GlovesBonusStat>& list_bonus);
    // Forgets the bases and formulas read so far.
    static void ResetCache();
};
