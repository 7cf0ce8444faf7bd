/*
 * Tracks the daily refill of boss raid plays by comparing a stored day with the clock.
 * CheckBossRaidTime must run before CanPlayBossRaid for the latter to see a new day's plays,
 * because CanPlayBossRaid only reads the counter.
 */
#include "game/modes/BossRaidUtils.h"

#include "engine/time/Clock.h"
#include "game/core/GameFeature.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GameMode.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/player/StoredDay.h"

int32_t BossRaidUtils::GetDailyBossRaidPlay() {
    return DBHelper::GetDungeonDailyKey(GameMode::BossRaid);
}

bool BossRaidUtils::CanPlayBossRaid() {
    if (!GameFeaturesUtils::CanUnlockFeature(GameFeature::BossRaid)) return false;
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->boss_raid_play_time > 0;
}

double BossRaidUtils::GetBossRaidTimeLeft() {
    return GameUtils::GetTimeRemainToNextDay();
}

bool BossRaidUtils::CheckBossRaidTime() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    // Only dates are compared, so a refill at 23:59 allows the next at 00:00. A stored day ahead
    // of the clock also gives no refill.
    if (GetBossRaidTime().Date() >= engine::Clock::Now().Date()) return false;  // not a later day
    SetBossRaidTime();
    gameData->data->ResetBossRaid();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

engine::DateTime BossRaidUtils::GetBossRaidTime() {
    return StoredDay::Get(boss_raid_time);
}

void BossRaidUtils::SetBossRaidTime() {
    StoredDay::StoreToday(boss_raid_time);
}
