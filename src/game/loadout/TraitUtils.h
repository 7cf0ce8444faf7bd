// The equipped traits' stats as the hero stat model takes them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/records/HeroMainStat.h"
#include "game/loadout/TraitModel.h"

class HeroMainStatModel;
struct DBTrait;

class TraitUtils {
public:
    // Rank numbers from F (0) to SSS (8): a trait above SS counts towards the synergy bonuses.
    static constexpr int kRankSSS = 8;

    // The row's name code, rank and value; its trait_type read as a stat member name (or number), ATK
    // for anything else.
    static TraitModel GetTraitModel(const DBTrait& data);
    // The model of the first trait row with that name code; none when there is no such row.
    static std::optional<TraitModel> GetTraitModelByNamecode(const std::optional<std::string>& namecode);
    // The re-roll prices: "trait_change_price" (default "5|10|15|20|25|30") split at "|", a piece that
    // does not read giving 0. Entry k is the price while k slots are locked.
    static std::vector<int32_t> GetListTraitChangePrice();
    // The running totals of the rank weights, F first: "trait_summon_rarity_rate" split at "|" (a piece
    // that does not read giving 0), padded with weights of 1 to nine ranks.
    static std::vector<float> GetTraitSummonRate();
    // `count` traits drawn one after another from the gameplay stream: a number from 0 to the last running
    // total (both included) picks the first rank whose total is not below it, then one row of that rank
    // uniformly. Empty rows take the whole trait table, empty rates GetTraitSummonRate(). A draw whose rank
    // has no row gives no trait (logged), so the list can come out shorter than `count`.
    static std::vector<TraitModel> GetSummonTrait(int32_t count,
                                                  const std::vector<std::shared_ptr<DBTrait>>& data,
                                                  const std::vector<float>& list_rate);

    // The configured synergy bonuses ("trait_synergy_bonus", a JSON array of objects of stat name to
    // number); element k applies with at least k + 1 SSS traits. Empty for an empty or unreadable text.
    static std::vector<OrderedMap<HeroMainStat, double>> GetTraitSynergyData();
    // Adds each equipped trait's value to the trait slot of its stat and, for n equipped SSS traits, the
    // first n synergy elements to the synergy slots; then, with reload_all_stat, recomputes every stat.
    // Expects the slots zeroed by the stat model's trait update.
    static void ApplyTraitStat(HeroMainStatModel& model, bool reload_all_stat);
};
