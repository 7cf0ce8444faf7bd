// The player's season-event state, started afresh for each new season event.
#include "game/liveops/SeasonEventHelper.h"

#include <optional>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/SeasonEventQuestType.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/liveops/SeasonEventUtils.h"
#include "game/ui/FeatureCalls.h"

namespace DBHelper {

namespace {

std::shared_ptr<SeasonEventData> freshState(std::optional<std::string> eventCode) {
    auto state = std::make_shared<SeasonEventData>();
    if (eventCode) state->event_code = std::move(eventCode);
    // Day 0 is the event's first day. Starting at -1 lets CheckDailyLoginSeasonEvent record it;
    // starting at 0 would make that day look recorded already.
    state->last_day_login = -1;
    state->login_count = 0;
    state->season_event_token = 0;
    return state;
}

// The lambda asks for the state each time it runs instead of holding on to one, since
// GetSeasonEventData can replace the record.
const UpCallInstall seasonEventTokens(FeatureCalls::SeasonEventTokens,
                                      [] { return GetSeasonEventData(false)->season_event_token; });

}  // namespace

std::shared_ptr<SeasonEventData> GetSeasonEventData(bool forceReset) {
    // No event (no row, or dates that do not read) leaves the stored record as it is.
    const auto running = GetSeasonEventInfo();
    const std::optional<std::string> runningCode = running ? running->_EventCode : std::nullopt;
    const auto gameData = GetGameData();
    // This state belongs to no record: each such call builds another, and changes made to it are
    // lost with it.
    if (!gameData || !gameData->data) return freshState(runningCode);
    // A reference to the record's own field, so the assignment below replaces the stored state.
    // Code still holding the earlier pointer keeps the old state, so fetch it again instead of
    // keeping it.
    auto& stored = gameData->data->season_event_data;
    // Needs a running event, so the progress survives the gap between two events. Stored "A" with
    // "B" running is replaced; stored "A" with nothing running stays.
    const bool newEvent = running && stored && stored->event_code != runningCode;
    if (stored && !newEvent && !forceReset) return stored;
    SimpleLog::Log("Event: reset event user data");
    stored = freshState(runningCode);
    SaveGameData(gameData, false);
    return stored;
}

int32_t GetUserEventToken() {
    return GetSeasonEventData(false)->season_event_token;
}

bool CheckDailyLoginSeasonEvent() {
    // GetCurrentSeasonEventDay also gives 0 when there is no event, so this test is what keeps
    // that 0 from being taken for the first day.
    if (!GetSeasonEventInfo()) return false;
    const int32_t day = GetCurrentSeasonEventDay();
    const std::shared_ptr<SeasonEventData> state = GetSeasonEventData(false);
    // Comparing with >= instead of equality means that turning the device's date back earns no
    // second login: after day 3, days 0 to 3 are refused and day 4 is recorded. Days before the
    // start are negative and are refused by the initial -1 too.
    if (state->last_day_login >= day) return false;
    state->SetLogin(day, true);
    SeasonEventUtils::RecordLoginSeasonEvent(day);
    return true;
}

bool HasSeasonEventSpinToken() {
    static constexpr int32_t kNoticeSpinCap = 100;
    const std::shared_ptr<SeasonEventData> state = GetSeasonEventData(false);
    return state->season_event_token >= 1 && state->today_spin < kNoticeSpinCap;
}

bool HasUnclaimedSeasonEventQuest() {
    const std::shared_ptr<SeasonEventData> state = GetSeasonEventData(false);
    for (const auto& row : GetList<DBSeasonEventQuest>()) {
        // A row without a positive step has no goal to reach.
        if (!row || row->value <= 0) continue;
        const SeasonEventQuestType kind = SeasonEventQuestKind(row->variable);
        // Widened to 64 bits so the subtraction cannot overflow. With a step of 5 and 10 points
        // claimed, 14 points are 4 ahead and not enough, while 15 are 5 ahead and make a claim.
        const int64_t ahead = int64_t{state->GetQuestPoint(kind)} - state->GetQuestClaimPoint(kind);
        if (ahead >= row->value) return true;
    }
    return false;
}

}  // namespace DBHelper
