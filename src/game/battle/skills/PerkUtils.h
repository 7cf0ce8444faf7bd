// The weighted perk roll of the level-up offers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/hero/PerkModel.h"

namespace engine {
class Random;
}

namespace PerkUtils {

// Up to `takeCount` distinct entries of `listCanGet` drawn one at a time by their chance in the world;
// weights below 1 are never drawn, and a draw over a total below 1 takes nothing but still counts. The
// list itself is not changed. Draws from the gameplay stream unless given another.
std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount);
std::vector<std::shared_ptr<PerkModel>> RandomPerkByChance(
    const std::vector<std::shared_ptr<PerkModel>>& listCanGet, int32_t worldId, int32_t takeCount,
    engine::Random& random);

}  // namespace PerkUtils
