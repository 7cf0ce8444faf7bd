// Spending dungeon keys.
#include "game/modes/DungeonUtils.h"

#include "engine/log/Log.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"

void DungeonUtils::UseDungeonKey(GameMode mode, std::shared_ptr<DBGameData> gameData) {
    // The pointer is a by-value parameter, so falling back to the cached data leaves the caller's
    // own pointer as it was.
    if (!gameData) gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) {
        engine::log::warn("DungeonUtils: no game data; no {} key is spent", EnumToString(mode));
        return;
    }
    // From 3 keys, left is 2 and nothing is logged; from 1 it is 0 and the last-key line is
    // written.
    const int32_t left = gameData->data->GetDungeonKey(mode) - 1;
    gameData->data->SetDungeonKey(mode, left);
    DBHelper::SaveGameData(gameData, false);
    if (left <= 0)
        engine::log::info("DungeonUtils: the last {} key is spent; no local notice can be scheduled here",
                          EnumToString(mode));
}
