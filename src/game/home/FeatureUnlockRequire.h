// What a tap on a locked control tells the player: the requirement of its feature, as a toast.
#pragma once

#include "game/core/GameFeature.h"

namespace FeatureUnlockRequire {

// A 2 s Info toast of the localised "gamefeature_require_<Feature>" (category GameFeatures, default
// "require_<Feature>"). The quest and chapter forms of the requirement come with feature navigation.
void ShowGameFeatureUnlockRequire(GameFeature feature);

}  // namespace FeatureUnlockRequire
