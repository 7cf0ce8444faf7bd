// Calls of the battle-pass rules into the layers above them.
#pragma once

#include "game/core/UpCall.h"

namespace BattlePassCalls {

// Refreshes the notice dot of the home screen's battle-pass button.
inline constinit UpCall<void()> RefreshesHomeNotice;

}  // namespace BattlePassCalls
