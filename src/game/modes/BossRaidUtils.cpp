#include "game/modes/BossRaidUtils.h"

#include "game/core/GameFeature.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GameMode.h"
#include "game/modes/DailyPlayRefill.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameFeaturesUtils.h"

int32_t BossRaidUtils::GetDailyBossRaidPlay() {
    return DBHelper::GetDungeonDailyKey(GameMode::BossRaid);
}

bool BossRaidUtils::CanPlayBossRaid() {
    if (!GameFeaturesUtils::CanUnlockFeature(GameFeature::BossRaid)) return false;
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->boss_raid_play_time > 0;
}

bool BossRaidUtils::CheckBossRaidTime() {
    return DailyPlayRefill::Check("boss_raid_time", &DBUserProperty::ResetBossRaid);
}
