#include "game/modes/GoldMineUtils.h"

#include "game/database/DBHelperConfig.h"

int32_t GoldMineUtils::GetDailyGoldMinePlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_play", 2);
}
