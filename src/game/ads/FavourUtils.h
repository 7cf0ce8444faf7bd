// Whether a favour waits for the player: the home button's badge and the defeat popup read it.
#pragma once

#include <utility>

#include "game/database/models/FavourType.h"

class FavourUtils {
public:
    // (a favour is ready to claim, a favour was never taken), walking midas, kratos and hestia in this
    // order and stopping at the first never taken. (false, false) without game data.
    static std::pair<bool, bool> HasUnclaimedFavour();
};

namespace DBHelper {

// The favour's remaining time is zero or less (a favour never taken is ready); false without game data.
bool IsReadyClaimFavour(FavourType type);

}  // namespace DBHelper
