// What the home screen's special-event button reads of the mini-events.
#pragma once

class SpecialEventUtils {
public:
    // A dice-board chest to claim or a dice-board token to play.
    static bool ShouldShowNotiMonopoly();
    // The same for whack-a-mole.
    static bool ShouldShowNotiWhackAMole();
    // Either of the two; the ball game does not count.
    static bool ShouldShowNotiSpecialEvent();
};
