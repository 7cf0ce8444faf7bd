// The favour status update.
#include "game/ads/FavourManager.h"

#include "game/core/GameFeature.h"
#include "game/player/GameFeaturesUtils.h"

void FavourManager::UpdateFavourStatus() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Favour)) return;
    HomeChecksFavour.callIfAny();
}
