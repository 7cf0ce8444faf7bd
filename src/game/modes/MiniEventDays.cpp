// The daily reset of a mini-event.
#include <memory>
#include <optional>
#include <string>

#include "game/core/GameFeature.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/MiniEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/StoredDay.h"

namespace {

// The event and its feature are tied by member name alone: a type without a GameFeature of the
// same name counts as locked and is never reset.
bool isUnlocked(MiniEventType type) {
    const std::optional<GameFeature> feature = EnumFromName<GameFeature>(EnumToString(type));
    return feature && GameFeaturesUtils::IsUnlockedFeature(*feature);
}

std::string activeDayKey(MiniEventType type) {
    return MiniEventNameCode(type) + "_active_day";
}

void resetDailyState(MiniEventType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    // The two board games get a new state object each; other types pass both tests and only have
    // the shared entry below reset.
    if (type == MiniEventType::WhackAMole)
        data.mini_event_whackamole_data = std::make_shared<WhackAMoleData>();
    if (type == MiniEventType::Monopoly) data.mini_event_monopoly_data = std::make_shared<MonopolyData>();
    const std::string code = MiniEventNameCode(type);
    if (!data.mini_event_data) data.mini_event_data.emplace();
    // A code seen for the first time gets a null pointer here, hence the test that follows. The
    // reference makes the new object land in the map itself.
    std::shared_ptr<MiniEventData>& entry = (*data.mini_event_data)[code];
    if (!entry) entry = std::make_shared<MiniEventData>();
    entry->reward_progress_claim.emplace();
    entry->mini_event_ad_play = 0;
    // For Monopoly the key reads "max_mini_event_monopoly_token".
    entry->mini_event_token = DBHelper::GetConfigInt("max_" + code + "_token", 2);
    entry->mini_event_daily_fill = 0;
    DBHelper::SaveGameData(gameData, false);
}

}  // namespace

namespace DBHelper {

bool CheckNewDayMiniEvent(MiniEventType type) {
    // A locked event returns before its day is looked at, so the stored day doesn't move while it
    // is locked.
    if (!isUnlocked(type)) return false;
    if (!StoredDay::IsNewDay(activeDayKey(type))) return false;
    StoredDay::StoreToday(activeDayKey(type));
    resetDailyState(type);
    return true;
}

// The results are dropped on purpose of independence: one event's outcome doesn't keep the other
// from being checked.
void CheckNewDayAllMiniEvent() {
    CheckNewDayMiniEvent(MiniEventType::Monopoly);
    CheckNewDayMiniEvent(MiniEventType::WhackAMole);
}

}  // namespace DBHelper
