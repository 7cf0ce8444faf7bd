// The gold mine: the gold-rush mode played as a daily event.
#pragma once

#include <cstdint>

class GoldMineUtils {
public:
    // The daily plays shown and reported: configuration "gold_mine_daily_play", 2 by default.
    static int32_t GetDailyGoldMinePlay();
};
