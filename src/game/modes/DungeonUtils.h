// Spending dungeon keys.
#pragma once

#include <memory>

#include "game/database/records/GameMode.h"

struct DBGameData;

class DungeonUtils {
public:
    // Spends one key of the mode on the given game data (the cached one when null), without a lower bound,
    // and re-caches it. The keys-refilled local notice that follows the last key has no notification
    // service in this build: it is logged, not scheduled.
    static void UseDungeonKey(GameMode mode, std::shared_ptr<DBGameData> gameData);
};
