// Perk lists and weights, the relic price sequence and values, and mastery unlocks.
#include "game/database/records/SkillTables.h"

#include <algorithm>

#include "game/core/AbbrevationUtils.h"

namespace {

// Comma-separated names; empty pieces are left out.
std::vector<std::string> splitNames(const std::optional<std::string>& text) {
    std::vector<std::string> names;
    if (!text) return names;
    size_t start = 0;
    while (start <= text->size()) {
        size_t end = text->find(',', start);
        if (end == std::string::npos) end = text->size();
        std::string piece = text->substr(start, end - start);
        if (!piece.empty()) names.push_back(std::move(piece));
        start = end + 1;
    }
    return names;
}

std::optional<double> costOf(const DBRelic& relic) {
    if (!relic.unlock_cost) return std::nullopt;
    return AbbrevationUtils::StringToNumber(relic.unlock_cost->cost);
}

}  // namespace

int32_t PassiveStatData::PassiveLevelCount() const {
    if (stats.empty()) return 0;
    size_t shortest = 5;
    for (const auto& stat : stats)
        shortest = std::min(shortest, stat.passive_values.size());
    return static_cast<int32_t>(shortest);
}

std::vector<ActivePerkStat> DBPerk::GetActiveLevels() const {
    std::vector<ActivePerkStat> levels;
    for (const auto* level : {&active_lv1, &active_lv2, &active_lv3, &active_lv4, &active_lv5})
        if (*level) levels.push_back(**level);
    return levels;
}

std::vector<std::string> DBPerk::GetPerkConditions() const {
    return splitNames(perk_cond);
}

std::vector<std::string> DBPerk::GetUpgradeInfo() const {
    return splitNames(upgrade_info);
}

int32_t DBPerkChance::GetWeight(int32_t world) const {
    if (!data) return 0;
    auto it = data->find(std::to_string(world));
    if (it != data->end() && it->second > 0) return it->second;
    auto fallback = data->find("0");
    return fallback != data->end() ? fallback->second : 0;
}

std::vector<double> RelicSkillData::GetValues(
    int32_t level, const std::function<double(const std::string& formula, int32_t level)>& evaluate) const {
    std::vector<double> values;
    if (!fn_value) return values;
    size_t start = 0;
    while (start <= fn_value->size()) {
        size_t end = fn_value->find('|', start);
        if (end == std::string::npos) end = fn_value->size();
        double value = evaluate(fn_value->substr(start, end - start), level);
        if (max_value > 0 && value > max_value) value = max_value;
        values.push_back(value);
        start = end + 1;
    }
    return values;
}

std::vector<std::shared_ptr<DBRelic>> DBRelic::GetSummonSequence(
    const std::vector<std::shared_ptr<DBRelic>>& rows) {
    std::vector<std::shared_ptr<DBRelic>> sequence;
    for (const auto& row : rows)
        if (row && row->special == 0) sequence.push_back(row);
    return sequence;
}

double DBRelic::GetSummonPrice(const std::vector<std::shared_ptr<DBRelic>>& rows, int32_t owned) {
    const auto sequence = GetSummonSequence(rows);
    if (sequence.empty() || owned < 0 || static_cast<size_t>(owned) >= sequence.size()) return 0;
    if (!costOf(*sequence.front())) return 0;
    for (auto position = static_cast<size_t>(owned);; --position)
        if (auto cost = costOf(*sequence[position])) return *cost;
}

bool DBMastery::IsUnlocked(const std::vector<std::shared_ptr<DBMastery>>& nodes,
                           const std::function<int32_t(const std::string& masteryId)>& levelOf) const {
    if (!condition) return true;
    for (int32_t number : condition->require) {
        const std::string required = type.value_or(std::string()) + "_" + std::to_string(number);
        auto node = std::find_if(nodes.begin(), nodes.end(), [&](const auto& candidate) {
            return candidate && candidate->mastery_id == required;
        });
        if (node == nodes.end() || levelOf(required) < (*node)->max_level) return false;
    }
    return true;
}
