// Moves the device's save to another player id: the save a linked account keeps when the device's save
// wins over the account's.
#pragma once

#include <string>

namespace DBHelper {

// Writes the cached game-data row, then gives every local player row (the player row's uid, every other
// player table's playerUid) to `playerId` in one transaction; the record caches are replaced after the
// commit. Fails with DBException, changing nothing, for an empty id, an unreadable progress row or a
// cached row that cannot be written.
void ReownPlayerData(const std::string& playerId);

}  // namespace DBHelper
