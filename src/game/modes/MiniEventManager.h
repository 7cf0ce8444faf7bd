// The mini-events' daily reset and token refill, as far as the home screen calls them. No mini-event keeps
// daily state or tokens yet, so both have nothing to do.
#pragma once

class MiniEventManager {
public:
    // Starts the token refill of every mini-event; there are no tokens to refill yet.
    static void StartRefillAllMiniEventToken() {}
};

namespace DBHelper {

// Resets the day's state of every mini-event on a new day; there is no daily state yet.
inline void CheckNewDayAllMiniEvent() {}

}  // namespace DBHelper
