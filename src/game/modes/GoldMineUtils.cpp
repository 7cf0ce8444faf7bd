/*
 * Gates a daily mode by two stored values, a count of plays left and the day of the last refill.
 * CheckGoldMineTime compares that day with the local date and resets the count, while
 * CanPlayGoldMine only reads it. The check must therefore run first for a new day's plays to show.
 */
#include "game/modes/GoldMineUtils.h"

#include "engine/time/Clock.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameUtils.h"
#include "game/player/StoredDay.h"

int32_t GoldMineUtils::GetDailyGoldMinePlay() {
    return DBHelper::GetConfigInt("gold_mine_daily_play", 2);
}

bool GoldMineUtils::CanPlayGoldMine() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->gold_mine_play_time > 0;
}

double GoldMineUtils::GetGoldMineTimeLeft() {
    return GameUtils::GetTimeRemainToNextDay();
}

bool GoldMineUtils::CheckGoldMineTime() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    if (GetGoldMineTime().Date() >= engine::Clock::Now().Date()) return false;  // not a later day
    // Moving the stored day to today makes further calls on the same date return false above.
    SetGoldMineTime();
    gameData->data->ResetGoldMine();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

engine::DateTime GoldMineUtils::GetGoldMineTime() {
    return StoredDay::Get(gold_mine_time);
}

void GoldMineUtils::SetGoldMineTime() {
    StoredDay::StoreToday(gold_mine_time);
}
