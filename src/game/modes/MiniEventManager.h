// The mini-events' daily reset and token refill, as far as the home screen and the feature unlocks call
// them. The refill loop has no tokens to give yet.
#pragma once

#include "game/database/records/MiniEventTables.h"

class MiniEventManager {
public:
    // Starts the token refill of every mini-event; there are no tokens to refill yet.
    static void StartRefillAllMiniEventToken() {}
};

namespace DBHelper {

// When the event is unlocked and its stored reset day ("<name code>_active_day" in the user data) is not
// today's local date: stores today and resets the event's daily state (its claimed progress rewards, ad
// plays and daily refill; the tokens set to the cap "max_<name code>_token", default 2; the board of the
// dice and mole games). True when it reset.
bool CheckNewDayMiniEvent(MiniEventType type);
// CheckNewDayMiniEvent for Monopoly, then WhackAMole.
void CheckNewDayAllMiniEvent();

}  // namespace DBHelper
