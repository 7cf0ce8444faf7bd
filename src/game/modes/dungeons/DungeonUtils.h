// Spending dungeon keys.
#pragma once

#include <memory>

#include "game/database/records/GameMode.h"

struct DBGameData;

class DungeonUtils {
public:
    // Spends one key of the mode on the given game data (the cached one when null; nothing without any) and
    // re-caches it; the count stops at 0. When no key is left, the mode's keys-refilled local notice is
    // scheduled a day ahead (the modes without a notice schedule nothing).
    static void UseDungeonKey(GameMode mode, std::shared_ptr<DBGameData> gameData);
};
