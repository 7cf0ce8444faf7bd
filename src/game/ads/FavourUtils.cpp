// The unclaimed-favour check over the player's favour records.
#include "game/ads/FavourUtils.h"

#include "game/database/GameDataStore.h"
#include "game/database/models/FavourType.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"

std::pair<bool, bool> FavourUtils::HasUnclaimedFavour() {
    std::pair<bool, bool> result{false, false};
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return result;
    for (FavourType type : {FavourType::midas, FavourType::kratos, FavourType::hestia}) {
        const auto favour = gameData->data->GetFavourData(type);
        // A favour never taken has no running time, so it is ready as well.
        if (favour->timeRemain.TotalSeconds() <= 0) result.first = true;
        if (favour->first_time) {
            result.second = true;
            break;
        }
    }
    return result;
}

namespace DBHelper {

bool IsReadyClaimFavour(FavourType type) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    return gameData->data->GetFavourData(type)->timeRemain.TotalSeconds() <= 0;
}

}  // namespace DBHelper
