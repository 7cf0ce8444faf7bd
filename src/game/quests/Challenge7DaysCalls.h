// Calls of the beginner-challenge rules into the layers above them: the home screen's challenge button and
// the run state that keeps the chest list for the app run.
#pragma once

#include <memory>

#include "game/core/UpCall.h"

struct Challenge7DaysRewardConfig;

namespace Challenge7DaysCalls {

// Refreshes the home screen's challenge button (shown, notice dot).
inline constinit UpCall<void()> RefreshesHomeButton;
// The run state's slot for the chest list; null without a run state.
inline constinit UpCall<std::shared_ptr<Challenge7DaysRewardConfig>*()> RewardCache;

}  // namespace Challenge7DaysCalls
