#include "game/modes/GoldMineUtils.h"

#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/DailyPlayRefill.h"

int32_t GoldMineUtils::GetDailyGoldMinePlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_play", 2);
}

bool GoldMineUtils::CanPlayGoldMine() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->gold_mine_play_time > 0;
}

bool GoldMineUtils::CheckGoldMineTime() {
    return DailyPlayRefill::Check("gold_mine_time", &DBUserProperty::ResetGoldMine);
}
