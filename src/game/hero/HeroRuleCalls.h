// What the hero model asks of the offline rules above it: whether a hero can level up and whether the next
// talent draw can be made. The rule engine installs the answers at start-up; while a slot is empty nothing
// can be upgraded.
#pragma once

#include <cstdint>

#include "game/core/UpCall.h"

class HeroModel;

namespace HeroRuleCalls {

// The next talent draw: whether it can be made, else the error code that refuses it.
struct TalentDraw {
    bool canUpgrade = false;
    int32_t errorCode = 0;
};

inline constinit UpCall<bool(const HeroModel& hero)> CanLevelUp;
inline constinit UpCall<TalentDraw()> NextTalentDraw;

}  // namespace HeroRuleCalls
