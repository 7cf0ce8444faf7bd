// The equipped traits' stats as the hero stat model takes them.
#pragma once

#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/records/HeroMainStat.h"

class HeroMainStatModel;

class TraitUtils {
public:
    // Rank numbers from F (0) to SSS (8): a trait above SS counts towards the synergy bonuses.
    static constexpr int kRankSSS = 8;

    // The configured synergy bonuses ("trait_synergy_bonus", a JSON array of objects of stat name to
    // number); element k applies with at least k + 1 SSS traits. Empty for an empty or unreadable text.
    static std::vector<OrderedMap<HeroMainStat, double>> GetTraitSynergyData();
    // Adds each equipped trait's value to the trait slot of its stat and, for n equipped SSS traits, the
    // first n synergy elements to the synergy slots; then, with reload_all_stat, recomputes every stat.
    // Expects the slots zeroed by the stat model's trait update.
    static void ApplyTraitStat(bool reload_all_stat);
    static void ApplyTraitStat(HeroMainStatModel& model, bool reload_all_stat);
};
