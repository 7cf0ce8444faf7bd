// The clamped level read.
#include "game/database/ShardLevels.h"

#include "game/database/GameDataStore.h"

namespace DBHelper {

// Reads a level from whichever map of the progress record the member pointer names. The overload
// without game data passes the cached record on to the other, which does the work and saves the
// record only when it changed it.
int32_t GetClampedLevel(TextKeyMap<int32_t> DBUserProperty::*levels, const std::string& code,
                        int32_t maxLevel) {
    return GetClampedLevel(GetGameData(), levels, code, maxLevel);
}

int32_t GetClampedLevel(const std::shared_ptr<DBGameData>& gameData,
                        TextKeyMap<int32_t> DBUserProperty::*levels, const std::string& code,
                        int32_t maxLevel) {
    if (!gameData || !gameData->data) return 1;
    TextKeyMap<int32_t>& map = (*gameData->data).*levels;
    if (!map) {
        map.emplace();
        SaveGameData(gameData, false);
        return 1;
    }
    int32_t* level = map->get(code);
    if (level == nullptr) return 1;
    if (*level > maxLevel) {
        *level = maxLevel;
        // With maxLevel 10, a stored 12 is overwritten through the pointer before this save; later
        // reads find 10 and save nothing.
        SaveGameData(gameData, false);
    }
    return *level;
}

}  // namespace DBHelper
