// What the toolkit's widgets ask of the feature models above them: the counts they show. Each feature
// installs its answer at start-up; while a slot is empty the count is 0.
#pragma once

#include <cstdint>

#include "game/core/UpCall.h"

namespace FeatureCalls {

// The player's skin buttons.
inline constinit UpCall<int32_t()> SkinButtons;
// The running season event's tokens.
inline constinit UpCall<int32_t()> SeasonEventTokens;

}  // namespace FeatureCalls
