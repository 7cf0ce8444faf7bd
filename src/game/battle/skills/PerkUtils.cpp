// The weighted perk roll.
#include "game/battle/skills/PerkUtils.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/random/Random.h"

namespace PerkUtils {

std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount) {
    return RandomPerkByChance(listCanGet, worldId, takeCount, engine::random().gameplay());
}

std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount,
    engine::Random& random) {
    std::map<std::string, int64_t> weights;
    for (const auto& perk : listCanGet)
        if (perk && !weights.count(perk->m_NameCode))
            weights[perk->m_NameCode] = perk->GetPerkChance(worldId);
    std::vector<std::shared_ptr<PerkModel>> working;
    for (const auto& perk : listCanGet)
        if (perk) working.push_back(perk);
    std::vector<std::shared_ptr<PerkModel>> result;
    if (takeCount <= 0) return result;
    const auto weightOf = [&](const std::shared_ptr<PerkModel>& perk) { return weights[perk->m_NameCode]; };
    for (int32_t draw = 0; draw < takeCount && !working.empty(); ++draw) {
        int64_t total = 0;
        for (const auto& perk : working)
            total += weightOf(perk);
        // The integer draw covers [1, total]; totals beyond its range are clamped to it.
        if (total < 1) continue;
        const int upper = total >= INT32_MAX ? INT32_MAX : static_cast<int>(total) + 1;
        int64_t r = random.Range(1, upper);
        for (auto it = working.begin(); it != working.end(); ++it) {
            const int64_t weight = weightOf(*it);
            if (weight < 1) continue;
            if (weight >= r) {
                result.push_back(*it);
                working.erase(it);
                break;
            }
            r -= weight;
        }
    }
    return result;
}

}  // namespace PerkUtils
