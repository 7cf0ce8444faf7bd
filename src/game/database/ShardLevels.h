// The level read of the shard-levelled families (gear by name code, pets, skills): one of the progress
// record's level maps, held to the family's configured maximum.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"

namespace DBHelper {

// The code's level in the cached record's map (1 when absent). A missing map is created and the record
// re-cached; without game data the level is 1. A level above `maxLevel` is lowered to it in the record
// (re-cached) and returned lowered.
int32_t GetClampedLevel(TextKeyMap<int32_t> DBUserProperty::*levels, const std::string& code,
                        int32_t maxLevel);
// The same in `gameData`'s record, which a creation or a lowering saves (makes the cached row).
int32_t GetClampedLevel(const std::shared_ptr<DBGameData>& gameData,
                        TextKeyMap<int32_t> DBUserProperty::*levels, const std::string& code,
                        int32_t maxLevel);

// The progress record of `gameData` with `map` present: a missing map is created empty and the game data
// saved (not forced). Null without game data.
template <class Map>
DBUserProperty* EnsureProgressMap(const std::shared_ptr<DBGameData>& gameData, Map DBUserProperty::*map) {
    if (!gameData || !gameData->data) return nullptr;
    DBUserProperty* data = gameData->data.get();
    if (!(data->*map)) {
        (data->*map).emplace();
        SaveGameData(gameData, false);
    }
    return data;
}

}  // namespace DBHelper
