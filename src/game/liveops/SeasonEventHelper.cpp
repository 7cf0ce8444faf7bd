// The player's season-event state, started afresh for each new season event.
#include "game/liveops/SeasonEventHelper.h"

#include <optional>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/LiveEventTables.h"
#include "game/ui/FeatureCalls.h"

namespace DBHelper {

namespace {

std::shared_ptr<SeasonEventData> freshState(std::optional<std::string> eventCode) {
    auto state = std::make_shared<SeasonEventData>();
    if (eventCode) state->event_code = std::move(eventCode);
    state->last_day_login = -1;
    state->login_count = 0;
    state->season_event_token = 0;
    return state;
}

const UpCallInstall seasonEventTokens(FeatureCalls::SeasonEventTokens,
                                      [] { return GetSeasonEventData(false)->season_event_token; });

}  // namespace

std::shared_ptr<SeasonEventData> GetSeasonEventData(bool forceReset) {
    const auto running = DBSeasonEventConfig::GetSeasonEvent(GetList<DBSeasonEventConfig>());
    const std::optional<std::string> runningCode = running ? running->event_code : std::nullopt;
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return freshState(runningCode);
    auto& stored = gameData->data->season_event_data;
    const bool newEvent = running && stored && stored->event_code != runningCode;
    if (!stored || newEvent || forceReset) stored = freshState(runningCode);
    return stored;
}

int32_t GetUserEventToken() {
    return GetSeasonEventData(false)->season_event_token;
}

}  // namespace DBHelper
