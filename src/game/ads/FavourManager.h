// The favour buffs' manager, as far as the home screen calls it. The favour buffs and the VIP effect are
// not built yet, so there is nothing to refresh.
#pragma once

class FavourManager {
public:
    // Refreshes the favour buffs, the VIP effect and the home favour marks once favours exist; nothing now.
    static void UpdateFavourStatus() {}
};
