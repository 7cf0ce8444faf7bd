// Spending dungeon keys.
#include "game/modes/dungeons/DungeonUtils.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"

namespace {

// The switch decides which modes have a refill notice. A mode without a case falls to the default
// and schedules nothing, so a new dungeon with such a notice needs its own case.
void scheduleRefillNotice(GameMode mode) {
    using Notices = MyLocalNotificationManager;
    constexpr int32_t minutes = Notices::MINUTES_PER_DAY;
    switch (mode) {
        case GameMode::BossRaid:
            Notices::SendNoti_Dungeon_BossRaid(minutes);
            break;
        case GameMode::GoldRush:
            Notices::SendNoti_Dungeon_GoldRush(minutes);
            break;
        case GameMode::DungeonChallengeBalrog:
            Notices::SendNoti_Dungeon_Balrog(minutes);
            break;
        case GameMode::DungeonRescueOperation:
            Notices::SendNoti_Dungeon_RescueOperation(minutes);
            break;
        case GameMode::TyrantDragon:
            Notices::SendNoti_Dungeon_TyrantDragon(minutes);
            break;
        case GameMode::FallenWarrior:
            Notices::SendNoti_Dungeon_FallenWarrior(minutes);
            break;
        default:
            break;
    }
}

}  // namespace

void DungeonUtils::UseDungeonKey(GameMode mode, std::shared_ptr<DBGameData> gameData) {
    // Replaces the local copy of the pointer, so the record changed below is also the one handed
    // to the save.
    if (!gameData) gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) {
        engine::log::warn("DungeonUtils: no game data; no {} key is spent", EnumToString(mode));
        return;
    }
    // Stops at 0: a spend with no key left (the count changed during the run) leaves no debt.
    const int32_t left = std::max(gameData->data->GetDungeonKey(mode) - 1, 0);
    // With 3 keys held, 2 are written back; with 1 or 0 held, 0 is written.
    gameData->data->SetDungeonKey(mode, left);
    DBHelper::SaveGameData(gameData, false);
    // Tests the remaining count and not the change, so a spend that finds no key left schedules
    // the notice too.
    if (left <= 0) scheduleRefillNotice(mode);
}
