// Equipped traits and their synergy bonuses added to the hero's stat slots.
#include "game/loadout/TraitUtils.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/TextPieces.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/models/RunState.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"

namespace {

// A member name, or a number text naming a member by value; ATK otherwise.
HeroMainStat statOf(const std::optional<std::string>& text) {
    return EnumFromName<HeroMainStat>(text.value_or("")).value_or(HeroMainStat::ATK);
}

// A stat with no trait slot gives a null node, and ApplyTraitStat then skips that trait's value. A
// new trait stat needs a case here before it can count.
HeroMainStatModel::Node traitSlot(HeroMainStatModel& model, HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
            return model.atk_trait;
        case HeroMainStat::HP:
            return model.hp_trait;
        case HeroMainStat::CritDmg:
            return model.crit_dmg_trait;
        case HeroMainStat::PetDmg:
            return model.pet_dmg_trait;
        case HeroMainStat::SkillDmg:
            return model.skill_dmg_trait;
        case HeroMainStat::GoldObtain:
            return model.gold_obtain_trait;
        default:
            return nullptr;
    }
}

// The stats differ from those in traitSlot: HPRecoveryPercent has only a synergy slot, while
// PetDmg, SkillDmg and GoldObtain have only a trait slot. A configured bonus for one of those
// three is read but added nowhere.
HeroMainStatModel::Node synergySlot(HeroMainStatModel& model, HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
            return model.atk_trait_synergy;
        case HeroMainStat::HP:
            return model.hp_trait_synergy;
        case HeroMainStat::CritDmg:
            return model.crit_dmg_trait_synergy;
        case HeroMainStat::HPRecoveryPercent:
            return model.hp_recovery_percent_trait_synergy;
        default:
            return nullptr;
    }
}

}  // namespace

const RecordFields<TraitModel>& TraitModel::fields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto list = RecordFields<TraitModel>::plain()
                                 .field("namecode", &TraitModel::namecode)
                                 .field("type", &TraitModel::type)
                                 .field("rank", &TraitModel::rank)
                                 .field("value", &TraitModel::value);
    return list;
}

TraitModel TraitUtils::GetTraitModel(const DBTrait& data) {
    TraitModel model;
    model.namecode = data.namecode;
    model.type = statOf(data.trait_type);
    model.rank = static_cast<ItemRank>(data.rank);
    model.value = data.value;
    return model;
}

std::optional<TraitModel> TraitUtils::GetTraitModelByNamecode(const std::optional<std::string>& namecode) {
    const auto row = DBHelper::GetDBTraitByNamecode(namecode);
    if (!row) return std::nullopt;
    return GetTraitModel(*row);
}

std::vector<int32_t> TraitUtils::GetListTraitChangePrice() {
    const std::string fallback = "5|10|15|20|25|30";
    return ParseIntegerPieces(DBHelper::GetConfigString("trait_change_price", fallback).value_or(fallback),
                              '|');
}

std::vector<float> TraitUtils::GetTraitSummonRate() {
    const std::string fallback = "188982|377587|283474|94491|47246|5197|1890|756|378";
    const std::string text =
        DBHelper::GetConfigString("trait_summon_rarity_rate", fallback).value_or(fallback);
    std::vector<float> rates;
    for (const std::string& piece : SplitPieces(text, '|'))
        rates.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
    // The padding must come before the summing below, so that a short list still ends in rising
    // totals: "50|30" becomes 50, 80, 81 and so on up to 87. Pieces beyond nine are kept.
    while (rates.size() < 9)
        rates.push_back(1.0f);
    // Each entry becomes the sum of itself and those before it, so the default text starts 188982,
    // 566569, 850043 and ends at 1000001.
    for (size_t i = 1; i < rates.size(); ++i)
        rates[i] += rates[i - 1];
    return rates;
}

std::vector<TraitModel> TraitUtils::GetSummonTrait(int32_t count,
                                                   const std::vector<std::shared_ptr<DBTrait>>& data,
                                                   const std::vector<float>& list_rate) {
    std::vector<TraitModel> rolled;
    if (count < 1) return rolled;
    const std::vector<std::shared_ptr<DBTrait>> rows = data.empty() ? DBHelper::GetListDBTrait() : data;
    const std::vector<float> rates = list_rate.empty() ? GetTraitSummonRate() : list_rate;
    if (rates.empty()) return rolled;
    engine::Random& random = EconomyRandom::Stream();
    for (int32_t i = 0; i < count; ++i) {
        const float draw = random.Range(0.0f, rates.back());
        size_t rank = 0;
        // With the default totals a draw of 600000 passes 188982 and 566569 and stops at 850043,
        // which is rank 2. A later rank of weight 0 repeats the total before it and is never
        // picked. The bound on rank keeps the index inside the list.
        while (rank + 1 < rates.size() && rates[rank] < draw)
            ++rank;
        std::vector<std::shared_ptr<DBTrait>> candidates;
        for (const auto& row : rows)
            if (row && row->rank == static_cast<int32_t>(rank)) candidates.push_back(row);
        if (candidates.empty()) {
            engine::log::warn("no trait row of rank {}: the draw gives no trait", rank);
            // The draw is used up and not repeated, which keeps the loop finite when a rank has no
            // rows.
            continue;
        }
        const auto& picked = candidates[static_cast<size_t>(random.Below(candidates.size()))];
        // The table's first row with this name code wins over the values in a row the caller
        // passed in; the picked row itself serves only when the table has no such name code.
        const auto model = GetTraitModelByNamecode(picked->namecode);
        rolled.push_back(model ? *model : GetTraitModel(*picked));
    }
    return rolled;
}

std::vector<OrderedMap<HeroMainStat, double>> TraitUtils::GetTraitSynergyData() {
    std::vector<OrderedMap<HeroMainStat, double>> list;
    const std::string text = DBHelper::GetConfigString("trait_synergy_bonus", std::string()).value_or("");
    if (text.empty()) return list;
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends in the warning below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_array()) {
        engine::log::warn("trait_synergy_bonus is not a JSON array: no synergy bonus");
        return list;
    }
    for (const auto& element : parsed) {
        // An element that is not an object still adds an empty map. Dropping it would move the
        // later elements down and grant them for fewer SSS traits.
        OrderedMap<HeroMainStat, double> bonuses;
        if (element.is_object())
            for (auto it = element.begin(); it != element.end(); ++it)
                if (auto stat = EnumFromName<HeroMainStat>(it.key()); stat && it.value().is_number())
                    bonuses[*stat] += it.value().get<double>();
        list.push_back(std::move(bonuses));
    }
    return list;
}

void TraitUtils::ApplyTraitStat(HeroMainStatModel& model, bool reload_all_stat) {
    // Without a running game the synergies are read afresh for this application only.
    std::optional<std::vector<OrderedMap<HeroMainStat, double>>> unkept;
    RunState* run = RunState::Running();
    // This is a reference, so the assignment below fills the running game's own list and later
    // applications reuse it.
    auto& synergies = run != nullptr ? run->trait_synergy_boost : unkept;
    // An empty list counts as not loaded, so a configuration without bonuses is read again on each
    // application. After this line the optional holds a list, which the loop at the end relies on.
    if (!synergies || synergies->empty()) synergies = GetTraitSynergyData();
    const auto gameData = DBHelper::GetGameData();
    size_t sssCount = 0;
    if (gameData && gameData->data && gameData->data->equipped_trait) {
        for (const auto& [slot, namecode] : *gameData->data->equipped_trait) {
            const auto row = DBHelper::GetDBTraitByNamecode(namecode);
            if (!row) {
                engine::log::warn("equipped trait '{}' in slot {} has no trait row: it adds nothing",
                                  namecode.value_or(""), slot);
                continue;
            }
            if (auto node = traitSlot(model, statOf(row->trait_type))) node->value += row->value;
            // The trait counts by rank alone, even if its stat has no trait slot and its value was
            // dropped above.
            if (row->rank >= kRankSSS) ++sssCount;
        }
    }
    // The elements add up: three SSS traits apply elements 0, 1 and 2, not just the last. Traits
    // beyond the length of the list bring nothing more.
    for (size_t k = 0; k < sssCount && k < synergies->size(); ++k)
        for (const auto& [stat, bonus] : (*synergies)[k])
            if (auto node = synergySlot(model, stat)) node->value += bonus;
    // This has to follow both loops so that the stats include the trait and the synergy values.
    // With false, the recomputation is left to the caller.
    if (reload_all_stat) model.UpdateAllStat();
}
