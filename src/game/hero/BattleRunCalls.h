// What the models and rules ask of the battle run that the fight keeps: the stat model of the hero who
// fights it, its world and whether it was paid in ruby. The fight installs the answers at start-up; while
// a slot is empty, or no engine runs, there is no run: no stat model, world 0, not paid in ruby.
#pragma once

#include <cstdint>

#include "game/core/UpCall.h"

class HeroMainStatModel;

namespace BattleRunCalls {

inline constinit UpCall<HeroMainStatModel*()> HeroStats;
inline constinit UpCall<int32_t()> World;
inline constinit UpCall<bool()> PaidInRuby;

}  // namespace BattleRunCalls
