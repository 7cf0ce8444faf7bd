// The gloves' stats as the hero stat model takes them: the attack and health of a pair from the configured
// bases and formulas, the equipped pair written into the model's gloves slots, the bonus choices of the
// challenge dungeon's boost table with their texts, and new pairs.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/database/records/OfferData.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SideModeTables.h"

class HeroMainStatModel;

class GlovesUtils {
public:
    // (attack, health) as fractions of a pair at `level` (item level plus enhance level) and rarity. A
    // rarity past the end of a base list takes its last base; an empty list (or a negative rarity) gives 0.
    static std::pair<double, double> GetGlovesMainStat(int32_t level, int32_t rarity);
    // Adds the equipped pair's ATK and HP and its ATK, HP, CritDmg and SkillDmg bonus lines (value / 100) to
    // `model`; then, with reload_all_stat, recomputes every stat. Without
    // equipped gloves nothing is added.
    static void ApplyGlovesStat(HeroMainStatModel& model, bool reload_all_stat);
    // One bonus per boost-table row at `level`, in table order: value_type 0 for "GradeIncrease", else 1.
    static std::vector<GloveBonusModel> GetAllGloveBonusModelByLevel(int32_t level);
    // The bonus of the row of that name code at `level`, value_type 1; none without a row.
    static std::optional<GloveBonusModel> GetGloveBonusModel(const std::string& namecode, int32_t level);
    // The localised stat label ("Grade" for "GradeIncrease") with " +" and the value rounded to a whole
    // number, "%" after it for a percentage, the number yellow for a special bonus.
    static std::string GetGloveBonusDesc(const GloveBonusModel& model);
    // A new gloves row, not stored: a new uid, the current player id, the level, rarity and bonus lines, and
    // the name code of a gloves kind of that rarity drawn uniformly (economy random stream). Null (logged)
    // when the rarity has no gloves kind.
    static std::shared_ptr<DBPlayerGloves> CreatePlayerGloves(int32_t level, int32_t rarity,
                                                              const std::vector<GlovesBonusStat>& list_bonus);
    // The same from boost-table bonuses, each taken as its (stat, value). A template, so that a braced
    // list argument picks the form above.
    template <std::same_as<GloveBonusModel> Bonus>
    static std::shared_ptr<DBPlayerGloves> CreatePlayerGloves(int32_t level, int32_t rarity,
                                                              const std::vector<Bonus>& list_bonus) {
        return CreatePlayerGloves(level, rarity, BonusStatsOf(list_bonus));
    }
    static std::vector<GlovesBonusStat> BonusStatsOf(const std::vector<GloveBonusModel>& list_bonus);
    // Forgets the bases and formulas read so far.
    static void ResetCache();
};
