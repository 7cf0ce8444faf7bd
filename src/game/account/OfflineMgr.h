// Creating the local guest: the player the game plays as until an account logs in.
#pragma once

#include <memory>
#include <string>

#include "game/database/records/DBGameData.h"

class OfflineMgr {
public:
    // Empties the player's data, makes a new player (id `newPlayerID`, or a new GUID when empty) with its
    // player row, first hero, game data and queued uploads, and saves them all, the player id preference
    // first. Fails with DBException, changing nothing, while a stored progress row cannot be read.
    static std::shared_ptr<DBGameData> InitData(const std::string& newPlayerID);
};
