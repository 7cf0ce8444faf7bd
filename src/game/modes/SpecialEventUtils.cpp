// The special-event dot over the stored mini-event state.
#include "game/modes/SpecialEventUtils.h"

#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"

bool SpecialEventUtils::ShouldShowNotiSpecialEvent() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::SpecialEvent)) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return false;
    for (const auto& [namecode, event] : *gameData->data->mini_event_data)
        if (event && event->mini_event_token > 0) return true;
    return false;
}
