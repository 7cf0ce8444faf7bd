// Perk lists and weights, the relic price sequence and values, and mastery unlocks.
#include "game/database/records/SkillTables.h"

#include <algorithm>

#include "game/core/AbbrevationUtils.h"

namespace {

// Comma-separated names; empty pieces are left out.
std::vector<std::string> splitNames(const std::optional<std::string>& text) {
    // Cuts the text at each comma and keeps the pieces in order: "a,,b," gives "a" and "b". Spaces
    // are not trimmed, so "a, b" gives "a" and " b", and an exact comparison with "b" would fail.
    // Absent and empty texts both give an empty list.
    std::vector<std::string> names;
    if (!text) return names;
    size_t start = 0;
    while (start <= text->size()) {
        size_t end = text->find(',', start);
        // The last piece has no comma after it, so it runs to the end of the text. `start` then
        // becomes size + 1, which ends the loop.
        if (end == std::string::npos) end = text->size();
        std::string piece = text->substr(start, end - start);
        if (!piece.empty()) names.push_back(std::move(piece));
        start = end + 1;
    }
    return names;
}

// Keeps "no cost stored" apart from a cost that reads as 0. GetSummonPrice depends on this: it
// goes back to an earlier relic for the first case and accepts the second as a price.
std::optional<double> costOf(const DBRelic& relic) {
    if (!relic.unlock_cost) return std::nullopt;
    return AbbrevationUtils::StringToNumber(relic.unlock_cost->cost);
}

}  // namespace

// The level count is that of the stat with the fewest values, at most 5, so that a level below the
// count can index every stat's list. Lists of 5, 3 and 4 values give 3; a single empty list gives
// 0.
int32_t PassiveStatData::PassiveLevelCount() const {
    // Needed because the search below starts from 5 and would report five levels for data without
    // stats.
    if (stats.empty()) return 0;
    size_t shortest = 5;
    for (const auto& stat : stats)
        shortest = std::min(shortest, stat.passive_values.size());
    return static_cast<int32_t>(shortest);
}

// Collects the levels that are present, in order from 1 to 5. Absent ones leave no gap, so a
// position is not a level number: with just levels 1 and 3 filled, entry 1 holds level 3.
std::vector<ActivePerkStat> DBPerk::GetActiveLevels() const {
    std::vector<ActivePerkStat> levels;
    // Goes through pointers to the optional members, so they are not copied to be tested; `*level`
    // asks whether the level is present and `**level` is its content, copied into the result.
    for (const auto* level : {&active_lv1, &active_lv2, &active_lv3, &active_lv4, &active_lv5})
        if (*level) levels.push_back(**level);
    return levels;
}

// Splits the stored text again on every call and returns a new list, so keep the result when it is
// needed repeatedly. GetUpgradeInfo works the same way.
std::vector<std::string> DBPerk::GetPerkConditions() const {
    return splitNames(perk_cond);
}

std::vector<std::string> DBPerk::GetUpgradeInfo() const {
    return splitNames(upgrade_info);
}

// Looks up the world's number as text and falls back to the entry "0", which serves as the default
// for all worlds. With {"0": 10, "3": 25}, world 3 gives 25 and world 4 gives 10. Without data, or
// without either entry, the weight is 0.
int32_t DBPerkChance::GetWeight(int32_t world) const {
    if (!data) return 0;
    auto it = data->find(std::to_string(world));
    // A stored weight of 0 or less counts as no entry, so {"0": 10, "3": 0} gives 10 for world 3.
    // A 0 therefore does not switch a perk off in one world while the default is positive.
    if (it != data->end() && it->second > 0) return it->second;
    auto fallback = data->find("0");
    // The default is returned as stored, without the positive test used for the world's own entry.
    return fallback != data->end() ? fallback->second : 0;
}

// Splits fn_value at '|' and evaluates each formula at the given level, one value per formula in
// the same order. For "level*2|level+5" at level 10 with max_value 18, the results 20 and 15
// become 18 and 15. `evaluate` must be callable whenever fn_value is present, since it is called
// without a check.
std::vector<double> RelicSkillData::GetValues(
    int32_t level, const std::function<double(const std::string& formula, int32_t level)>& evaluate) const {
    std::vector<double> values;
    if (!fn_value) return values;
    size_t start = 0;
    while (start <= fn_value->size()) {
        size_t end = fn_value->find('|', start);
        if (end == std::string::npos) end = fn_value->size();
        // Empty pieces are passed on as well, unlike in splitNames. This keeps value i matched to
        // formula i.
        double value = evaluate(fn_value->substr(start, end - start), level);
        // One max_value caps every formula of the skill. At 0 or less it means no cap, and there
        // is no lower limit.
        if (max_value > 0 && value > max_value) value = max_value;
        values.push_back(value);
        start = end + 1;
    }
    return values;
}

// Keeps the rows whose `special` is 0, in the order given. That order is the price order, because
// GetSummonPrice uses the number of owned relics as a position in this list. The result shares the
// row objects with the input.
std::vector<std::shared_ptr<DBRelic>> DBRelic::GetSummonSequence(
    const std::vector<std::shared_ptr<DBRelic>>& rows) {
    std::vector<std::shared_ptr<DBRelic>> sequence;
    for (const auto& row : rows)
        if (row && row->special == 0) sequence.push_back(row);
    return sequence;
}

// The price of the next summon is the cost at position `owned`, or the nearest earlier cost if
// that relic has none. With costs 10, none and 40, owning 0 or 1 gives 10 and owning 2 gives 40.
// From 3 on the sequence is used up and the result is 0, so a 0 can mean that nothing is left to
// summon as well as a missing price.
double DBRelic::GetSummonPrice(const std::vector<std::shared_ptr<DBRelic>>& rows, int32_t owned) {
    const auto sequence = GetSummonSequence(rows);
    if (sequence.empty() || owned < 0 || static_cast<size_t>(owned) >= sequence.size()) return 0;
    // This check also makes the loop below end. The loop has no stop condition of its own, and
    // without a cost at position 0 the unsigned position would wrap around and index outside the
    // list.
    if (!costOf(*sequence.front())) return 0;
    for (auto position = static_cast<size_t>(owned);; --position)
        if (auto cost = costOf(*sequence[position])) return *cost;
}

// A node is open when every node it requires has reached its max_level. No condition, or an empty
// `require` list, leaves it open from the start. Only `require` is consulted; the condition's
// `group` does not affect the result.
bool DBMastery::IsUnlocked(const std::vector<std::shared_ptr<DBMastery>>& nodes,
                           const std::function<int32_t(const std::string& masteryId)>& levelOf) const {
    if (!condition) return true;
    for (int32_t number : condition->require) {
        // Builds the required id from this node's own type, so type "atk" and number 3 look for
        // "atk_3". The prefix comes from this node and not from the condition, and mastery ids
        // have to follow the same pattern to be found.
        const std::string required = type.value_or(std::string()) + "_" + std::to_string(number);
        auto node = std::find_if(nodes.begin(), nodes.end(), [&](const auto& candidate) {
            return candidate && candidate->mastery_id == required;
        });
        // A required node missing from `nodes` keeps this one locked. The missing case is tested
        // first because the iterator may not be dereferenced then, and levelOf is asked just for
        // nodes that were found.
        if (node == nodes.end() || levelOf(required) < (*node)->max_level) return false;
    }
    return true;
}

const RecordFields<SkillOwnedEffect>& SkillOwnedEffect::fields() {
    static const auto list = RecordFields<SkillOwnedEffect>::plain().field("ATK", &SkillOwnedEffect::ATK);
    return list;
}

const RecordFields<SkillData>& SkillData::fields() {
    static const auto list = RecordFields<SkillData>::plain()
                                 .field("list_fn_value", &SkillData::list_fn_value)
                                 .field("list_value", &SkillData::list_value);
    return list;
}

const RecordFields<DBSkill>& DBSkill::fields() {
    static const auto list = RecordFields<DBSkill>::table("DBSkill")
                                 .key("id", &DBSkill::id)
                                 .column("namecode", &DBSkill::namecode)
                                 .column("version", &DBSkill::version)
                                 .column("rarity", &DBSkill::rarity)
                                 .jsonColumn("db_owned_effect", "owned_effect", &DBSkill::owned_effect)
                                 .jsonColumn("db_data", "data", &DBSkill::data)
                                 .column("cooldown", &DBSkill::cooldown)
                                 .column("duration", &DBSkill::duration);
    return list;
}

// One type serves all five active levels of a perk, so a field added here becomes available to
// each of them.
const RecordFields<ActivePerkStat>& ActivePerkStat::fields() {
    static const auto list = RecordFields<ActivePerkStat>::plain()
                                 .field("dmgRatio", &ActivePerkStat::dmgRatio)
                                 .field("knockback", &ActivePerkStat::knockback)
                                 .field("duration", &ActivePerkStat::duration)
                                 .field("size", &ActivePerkStat::size)
                                 .field("speed", &ActivePerkStat::speed)
                                 .field("cooldown", &ActivePerkStat::cooldown)
                                 .field("projectileCount", &ActivePerkStat::projectileCount)
                                 .field("pierceCount", &ActivePerkStat::pierceCount)
                                 .field("hpRatio", &ActivePerkStat::hpRatio);
    return list;
}

// The length of passive_values matters: the shortest list among a perk's stats limits
// PassiveLevelCount for all of them.
const RecordFields<PassiveStatDetail>& PassiveStatDetail::fields() {
    static const auto list = RecordFields<PassiveStatDetail>::plain()
                                 .field("passive_stat", &PassiveStatDetail::passive_stat)
                                 .field("passive_values", &PassiveStatDetail::passive_values);
    return list;
}

const RecordFields<PassiveStatData>& PassiveStatData::fields() {
    static const auto list = RecordFields<PassiveStatData>::plain().field("stats", &PassiveStatData::stats);
    return list;
}

const RecordFields<PerkData>& PerkData::fields() {
    static const auto list = RecordFields<PerkData>::plain()
                                 .field("angel", &PerkData::angel)
                                 .field("level_up", &PerkData::level_up)
                                 .field("ads", &PerkData::ads)
                                 .field("equipment", &PerkData::equipment)
                                 .field("hero", &PerkData::hero)
                                 .field("additionalData", &PerkData::additionalData);
    return list;
}

// The five active levels use lenientJsonColumn, while the other JSON data of the perk uses
// jsonColumn; keep that difference when adding a level. A new level also has to be added to the
// list in GetActiveLevels. `id` is registered with column() here and in DBPerkChance, where the
// other tables of this group use key().
const RecordFields<DBPerk>& DBPerk::fields() {
    static const auto list =
        RecordFields<DBPerk>::table("DBPerk")
            .column("id", &DBPerk::id)
            .column("version", &DBPerk::version)
            .column("name", &DBPerk::name)
            .column("name_code", &DBPerk::name_code)
            .column("category", &DBPerk::category)
            .lenientJsonColumn("db_active_lv1", "active_lv1", &DBPerk::active_lv1)
            .lenientJsonColumn("db_active_lv2", "active_lv2", &DBPerk::active_lv2)
            .lenientJsonColumn("db_active_lv3", "active_lv3", &DBPerk::active_lv3)
            .lenientJsonColumn("db_active_lv4", "active_lv4", &DBPerk::active_lv4)
            .lenientJsonColumn("db_active_lv5", "active_lv5", &DBPerk::active_lv5)
            .column("passive_stats", &DBPerk::passive_stats)
            .jsonColumn("db_passive_level_values", "passive_level_values", &DBPerk::passive_level_values)
            .column("perk_cond", &DBPerk::perk_cond)
            .column("upgrade_info", &DBPerk::upgrade_info)
            .column("act_unlock", &DBPerk::act_unlock)
            .jsonColumn("db_data", "data", &DBPerk::data);
    return list;
}

// The keys inside `data` are world numbers written as text, with "0" as the default that GetWeight
// falls back to. GetWeight does not use tag_weight.
const RecordFields<DBPerkChance>& DBPerkChance::fields() {
    static const auto list = RecordFields<DBPerkChance>::table("DBPerkChance")
                                 .column("id", &DBPerkChance::id)
                                 .column("version", &DBPerkChance::version)
                                 .column("perk", &DBPerkChance::perk)
                                 .column("tag", &DBPerkChance::tag)
                                 .column("tag_weight", &DBPerkChance::tag_weight)
                                 .jsonColumn("db_data", "data", &DBPerkChance::data);
    return list;
}

// The cost is turned into a number by costOf each time a price is asked for, not when the row is
// loaded.
const RecordFields<RelicUnlockCostData>& RelicUnlockCostData::fields() {
    static const auto list =
        RecordFields<RelicUnlockCostData>::plain().field("cost", &RelicUnlockCostData::cost);
    return list;
}

// GetValues works from fn_value and max_value alone; list_value is a separate field that it does
// not read.
const RecordFields<RelicSkillData>& RelicSkillData::fields() {
    static const auto list = RecordFields<RelicSkillData>::plain()
                                 .field("namecode", &RelicSkillData::namecode)
                                 .field("cooldown", &RelicSkillData::cooldown)
                                 .field("list_value", &RelicSkillData::list_value)
                                 .field("value_type", &RelicSkillData::value_type)
                                 .field("fn_value", &RelicSkillData::fn_value)
                                 .field("max_value", &RelicSkillData::max_value);
    return list;
}

// `special` and unlock_cost together decide the summon prices: a nonzero `special` takes the relic
// out of the sequence and moves every later relic one position forward.
const RecordFields<DBRelic>& DBRelic::fields() {
    static const auto list = RecordFields<DBRelic>::table("DBRelic")
                                 .key("id", &DBRelic::id)
                                 .column("version", &DBRelic::version)
                                 .column("namecode", &DBRelic::namecode)
                                 .column("relic_class", &DBRelic::relic_class)
                                 .column("special", &DBRelic::special)
                                 .jsonColumn("db_unlock_cost", "unlock_cost", &DBRelic::unlock_cost)
                                 .jsonColumn("db_skill_data", "skill_data", &DBRelic::skill_data);
    return list;
}

const RecordFields<DBTrait>& DBTrait::fields() {
    static const auto list = RecordFields<DBTrait>::table("DBTrait")
                                 .key("id", &DBTrait::id)
                                 .column("version", &DBTrait::version)
                                 .column("namecode", &DBTrait::namecode)
                                 .column("trait_type", &DBTrait::trait_type)
                                 .column("rank", &DBTrait::rank)
                                 .column("value", &DBTrait::value);
    return list;
}

// The numbers in `require` are not row ids. They are the endings of mastery ids, completed with
// the type of the node that holds the condition.
const RecordFields<MasteryCondition>& MasteryCondition::fields() {
    static const auto list = RecordFields<MasteryCondition>::plain()
                                 .field("group", &MasteryCondition::group)
                                 .field("require", &MasteryCondition::require);
    return list;
}

// IsUnlocked finds nodes by mastery_id, not by the key `id`. Raising a node's max_level also
// raises what the nodes that require it ask for, so a node that was open can become locked again.
const RecordFields<DBMastery>& DBMastery::fields() {
    static const auto list = RecordFields<DBMastery>::table("DBMastery")
                                 .key("id", &DBMastery::id)
                                 .column("version", &DBMastery::version)
                                 .column("mastery_id", &DBMastery::mastery_id)
                                 .column("type", &DBMastery::type)
                                 .column("boost", &DBMastery::boost)
                                 .column("max_level", &DBMastery::max_level)
                                 .column("value_fn", &DBMastery::value_fn)
                                 .column("cost", &DBMastery::cost)
                                 .jsonColumn("db_condition", "condition", &DBMastery::condition);
    return list;
}
