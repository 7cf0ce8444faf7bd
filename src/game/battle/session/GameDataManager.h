// The state of the running game: so far the hero stat model the fights, the castle and the hero screens
// read, and the trait synergy bonuses read once per manager.
#pragma once

#include <optional>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/records/HeroMainStat.h"
#include "game/hero/HeroMainStatModel.h"

class GameDataManager {
public:
    static GameDataManager& getInstance();

    HeroMainStatModel m_HeroMainStat;
    // Filled from the configuration by the first trait stat application that finds it empty.
    std::optional<std::vector<OrderedMap<HeroMainStat, double>>> trait_synergy_boost{std::in_place};
};
