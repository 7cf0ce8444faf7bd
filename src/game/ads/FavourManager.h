// The favour buffs' manager, as far as the home screen calls it. The favour buffs and the VIP effect are
// not built yet: a status update refreshes the home favour marks only.
#pragma once

#include "game/core/UpCall.h"

class FavourManager {
public:
    // The home screen marks its favour button (its dot and the three favour pictures).
    static inline constinit UpCall<void()> HomeChecksFavour;

    // With favours unlocked: the home favour marks (the buffs and the VIP effect once they exist).
    static void UpdateFavourStatus();
};
