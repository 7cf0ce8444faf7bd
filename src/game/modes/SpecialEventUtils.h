// What the home screen's special-event button reads of the mini-events.
#pragma once

class SpecialEventUtils {
public:
    // With the special events unlocked, some mini-event of the player holds a token to play; false without
    // game data.
    static bool ShouldShowNotiSpecialEvent();
};
