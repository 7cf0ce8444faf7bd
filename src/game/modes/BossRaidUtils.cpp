#include "game/modes/BossRaidUtils.h"

#include "game/database/records/GameMode.h"
#include "game/modes/dungeons/DungeonHelper.h"

int32_t BossRaidUtils::GetDailyBossRaidPlay() {
    return DBHelper::GetDungeonDailyKey(GameMode::BossRaid);
}
