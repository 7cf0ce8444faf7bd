// The state of the running game: so far the hero stat model the fights and the castle read.
#pragma once

#include "game/hero/HeroMainStatModel.h"

class GameDataManager {
public:
    static GameDataManager& getInstance();

    HeroMainStatModel m_HeroMainStat;
};
