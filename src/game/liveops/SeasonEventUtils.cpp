// Counting towards the season event's quests.
#include "game/liveops/SeasonEventUtils.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"

namespace {

// The sum is taken in 64 bits because signed 32-bit overflow is undefined in C++. The result stops
// at the bounds: 2147483640 plus 100 gives 2147483647.
int32_t addedWithin(int32_t value, int32_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType quest_type, int32_t add_point) {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return;
    const auto gameData = DBHelper::GetGameData();
    // Without a progress record there is nowhere to keep the points.
    if (!gameData || !gameData->data) return;
    const std::shared_ptr<SeasonEventData> state = DBHelper::GetSeasonEventData(false);
    // The total is stored before the save and before LogTrackAddScore, which reads it back. With 4
    // points so far and 3 added, the log carries score 3 and current_score 7.
    state->UpdateQuestPoint(quest_type, addedWithin(state->GetQuestPoint(quest_type), add_point));
    DBHelper::SaveGameData(gameData, false);
    LogTrackAddScore(quest_type, add_point);
}

// The availability check must come first: it reads the player's record, which may start afresh for
// a new event code, and the day has to be marked in that fresh record. A missing record is left
// missing and nothing is saved.
void SeasonEventUtils::RecordLoginSeasonEvent(int32_t day) {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->season_event_data) return;
    gameData->data->season_event_data->SetLogin(day, true);
    DBHelper::SaveGameData(gameData, false);
}

// Makes no availability check of its own and expects the points to be stored already, since
// current_score is whatever the record holds now. Without a configured event the season is
// reported as an empty text.
void SeasonEventUtils::LogTrackAddScore(SeasonEventQuestType quest_type, int32_t add_score) {
    const auto info = DBHelper::GetSeasonEventInfo();
    const std::shared_ptr<SeasonEventData> state = DBHelper::GetSeasonEventData(false);
    const AnalyticsParams report{{"season", info ? info->_EventName.value_or("") : std::string()},
                                 {"quest_type", EnumToString(quest_type)},
                                 {"current_day", std::to_string(DBHelper::GetCurrentSeasonEventDay())},
                                 {"score", std::to_string(add_score)},
                                 {"current_score", std::to_string(state->GetQuestPoint(quest_type))}};
    TkGameLog::FirebaseLogEvent(TkGameLogCode::season_event_add_score, report);
    // The analytics event has been sent by this point; only the printed copy depends on the log
    // being enabled.
    if (!SimpleLog::Enabled()) return;
    OrderedJson printed = OrderedJson::object();
    for (const auto& [key, value] : report)
        printed[key] = value;
    SimpleLog::LogObject(printed);
}
