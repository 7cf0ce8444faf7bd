// The weighted perk roll.
#include "game/battle/skills/PerkUtils.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "game/database/DBHelperConfigTables.h"

namespace PerkUtils {

// Draws perks at random in proportion to their weights, without putting a drawn one back. The
// short overload only adds the gameplay stream, so both share one algorithm. Candidates are held
// as positions in the input list, which keeps the positions right when null entries are skipped.
std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount) {
    return RandomPerkByChance(listCanGet, worldId, takeCount, engine::random().gameplay());
}

std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount,
    engine::Random& random) {
    std::vector<std::shared_ptr<PerkModel>> result;
    if (takeCount <= 0) return result;
    // The candidates by position, each with its weight (as PerkModel::GetPerkChance reads it) beside it
    // through the draws.
    const DBHelper::PerkWeights& weights = DBHelper::GetPerkWeights(worldId);
    std::vector<std::pair<size_t, int64_t>> working;
    working.reserve(listCanGet.size());
    for (size_t i = 0; i < listCanGet.size(); ++i)
        if (listCanGet[i])
            working.emplace_back(i, DBHelper::GetPerkWeight(weights, listCanGet[i]->m_NameCode));
    for (int32_t draw = 0; draw < takeCount && !working.empty(); ++draw) {
        // The total is summed afresh for each draw because the last winner has left the list.
        int64_t total = 0;
        for (const auto& candidate : working)
            total += candidate.second;
        // The integer draw covers [1, total]; totals beyond its range are clamped to it.
        if (total < 1) continue;
        // The upper bound is exclusive, hence the + 1, which would overflow an int at INT32_MAX.
        const int upper = total >= INT32_MAX ? INT32_MAX : static_cast<int>(total) + 1;
        int64_t r = random.Range(1, upper);
        for (auto it = working.begin(); it != working.end(); ++it) {
            const int64_t weight = it->second;
            if (weight < 1) continue;
            // With weights 10, 30 and 60, r = 35 passes the first, is left at 25 and takes the
            // second.
            if (weight >= r) {
                result.push_back(listCanGet[it->first]);
                // Erasing invalidates the iterator, so the loop has to end right after it.
                working.erase(it);
                break;
            }
            r -= weight;
        }
    }
    return result;
}

}  // namespace PerkUtils
