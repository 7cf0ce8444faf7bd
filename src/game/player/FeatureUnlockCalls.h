// What the feature unlocks ask of the features and screens above them: whether a battle-pass season runs,
// whether the player owns gloves, the home screen going to a feature and the home screen's follow-up of a
// first unlock. Each installs its answer at start-up; while a slot is empty a feature it gates stays locked,
// and going to a feature or following up an unlock does nothing.
#pragma once

#include "game/core/GameFeature.h"
#include "game/core/UpCall.h"

namespace FeatureUnlockCalls {

inline constinit UpCall<bool()> BattlePassSeasonRuns;
inline constinit UpCall<bool()> PlayerOwnsGloves;
inline constinit UpCall<void(GameFeature feature)> HomeGoesToFeature;
inline constinit UpCall<void(GameFeature feature)> HomeFinishesUnlock;

}  // namespace FeatureUnlockCalls
