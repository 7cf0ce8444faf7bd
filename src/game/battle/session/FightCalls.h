// What the fight asks of the screens it plays under: the home screen keeps the skill bar and the relics
// and gates tutorials, the header shows the currencies, the tutorial reacts to the first kill and the
// first defeat. Each screen installs its answers at start-up; while a slot is empty its call does nothing
// and answers none.
#pragma once

#include <optional>

#include "game/core/UpCall.h"

class RelicSkillController;
class SkillController;

namespace FightCalls {

// The skill bar and the relics the home screen keeps; null without them.
inline constinit UpCall<SkillController*()> SkillBar;
inline constinit UpCall<RelicSkillController*()> Relics;
// Whether the home screen allows a tutorial now; none without a home screen.
inline constinit UpCall<std::optional<bool>()> HomeAllowsTutorial;
// The home screen is taken (a tutorial mask, an open popup or a sub-screen).
inline constinit UpCall<bool()> HomeBusy;
// The header shows the stored currencies again, or hides.
inline constinit UpCall<void()> HeaderUpdates;
inline constinit UpCall<void()> HeaderHides;
// The first enemy of the story died before the main upgrade unlocked; the first defeat of the story.
inline constinit UpCall<void()> FirstEnemyDied;
inline constinit UpCall<void()> FirstDefeat;

}  // namespace FightCalls
