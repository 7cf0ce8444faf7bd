// The weighted perk roll.
#include "game/battle/skills/PerkUtils.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace PerkUtils {

std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount) {
    return RandomPerkByChance(listCanGet, worldId, takeCount, engine::random().gameplay());
}

std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount,
    engine::Random& random) {
    // Each name's weight is read once; the candidates carry it beside them through the draws.
    std::map<std::string, int64_t> weights;
    std::vector<std::pair<std::shared_ptr<PerkModel>, int64_t>> working;
    working.reserve(listCanGet.size());
    for (const auto& perk : listCanGet) {
        if (!perk) continue;
        auto [it, added] = weights.try_emplace(perk->m_NameCode, 0);
        if (added) it->second = perk->GetPerkChance(worldId);
        working.emplace_back(perk, it->second);
    }
    std::vector<std::shared_ptr<PerkModel>> result;
    if (takeCount <= 0) return result;
    for (int32_t draw = 0; draw < takeCount && !working.empty(); ++draw) {
        int64_t total = 0;
        for (const auto& candidate : working)
            total += candidate.second;
        // The integer draw covers [1, total]; totals beyond its range are clamped to it.
        if (total < 1) continue;
        const int upper = total >= INT32_MAX ? INT32_MAX : static_cast<int>(total) + 1;
        int64_t r = random.Range(1, upper);
        for (auto it = working.begin(); it != working.end(); ++it) {
            const int64_t weight = it->second;
            if (weight < 1) continue;
            if (weight >= r) {
                result.push_back(it->first);
                working.erase(it);
                break;
            }
            r -= weight;
        }
    }
    return result;
}

}  // namespace PerkUtils
