// The player's season-event state.
#include "game/liveops/SeasonEventHelper.h"

#include "game/database/GameDataStore.h"

namespace DBHelper {

namespace {

std::shared_ptr<SeasonEventData> freshState() {
    auto state = std::make_shared<SeasonEventData>();
    state->last_day_login = -1;
    state->login_count = 0;
    state->season_event_token = 0;
    return state;
}

}  // namespace

std::shared_ptr<SeasonEventData> GetSeasonEventData(bool forceReset) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return freshState();
    auto& stored = gameData->data->season_event_data;
    if (!stored || forceReset) stored = freshState();
    return stored;
}

}  // namespace DBHelper
