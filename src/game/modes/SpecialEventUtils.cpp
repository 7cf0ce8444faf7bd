// The special-event dot over the mini-events' tokens and reward tracks.
#include "game/modes/SpecialEventUtils.h"

#include "game/modes/minievents/MiniEventUtils.h"

// Asks the mini-events for something to claim or play with short-circuit ORs: a claimable chest
// settles the answer before tokens are checked, and whack-a-mole is asked only when the dice board
// has nothing to show.
bool SpecialEventUtils::ShouldShowNotiMonopoly() {
    return MiniEventUtils::CanClainAnyRewardChest(MiniEventType::Monopoly) ||
           MiniEventUtils::HasAnyToken(MiniEventType::Monopoly);
}

bool SpecialEventUtils::ShouldShowNotiWhackAMole() {
    return MiniEventUtils::CanClainAnyRewardChest(MiniEventType::WhackAMole) ||
           MiniEventUtils::HasAnyToken(MiniEventType::WhackAMole);
}

bool SpecialEventUtils::ShouldShowNotiSpecialEvent() {
    return ShouldShowNotiMonopoly() || ShouldShowNotiWhackAMole();
}
