// The mini-events' token rules over the cached game data.
#include "game/modes/minievents/MiniEventUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/StoredDay.h"

namespace {

// The event's state in the cached game data, or null.
MiniEventData* eventStateOf(const std::shared_ptr<DBGameData>& gameData, MiniEventType type) {
    // The returned pointer owns nothing; it is usable only while the game data keeps the entry.
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return nullptr;
    auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(type));
    return entry != nullptr ? entry->get() : nullptr;
}

double secondsSince(const engine::DateTime& last) {
    // Negative when the stored time lies ahead of the clock; callers have to allow for that.
    return (engine::Clock::Now() - last).TotalSeconds();
}

}  // namespace

bool MiniEventUtils::IsMiniEventUnlock(MiniEventType type) {
    // The two enums are tied by member name alone, so renaming a member in just one of them closes
    // the event.
    const std::optional<GameFeature> feature = EnumFromName<GameFeature>(EnumToString(type));
    return feature && GameFeaturesUtils::IsUnlockedFeature(*feature);
}

int32_t MiniEventUtils::GetMaxToken(MiniEventType type) {
    return DBHelper::GetConfigInt("max_" + MiniEventNameCode(type) + "_token", kDefaultMaxToken);
}

int32_t MiniEventUtils::GetMaxDailyFill(MiniEventType type) {
    return DBHelper::GetConfigInt("max_" + MiniEventNameCode(type) + "_token_daily_fill",
                                  kDefaultMaxDailyFill);
}

std::string MiniEventUtils::ReloadTokenTimeKey(MiniEventType type) {
    // Keeps the member name's letter case, as in "last_mini_event_Monopoly_reload_token_time".
    // Changing the text would lose both the configured interval and the times already stored for
    // players.
    return "last_mini_event_" + EnumToString(type) + "_reload_token_time";
}

int32_t MiniEventUtils::GetRefillIntervalSeconds(MiniEventType type) {
    const int32_t seconds = DBHelper::GetConfigInt(ReloadTokenTimeKey(type), kDefaultRefillSeconds);
    // The check also keeps the division in CheckReloadMiniEventToken away from zero.
    if (seconds >= 1) return seconds;
    engine::log::warn("MiniEventUtils: refill interval {} of {} is not positive; {} s are used", seconds,
                      EnumToString(type), kDefaultRefillSeconds);
    return kDefaultRefillSeconds;
}

bool MiniEventUtils::HasAnyToken(MiniEventType type) {
    if (!IsMiniEventUnlock(type)) return false;
    const MiniEventData* state = eventStateOf(DBHelper::GetGameData(), type);
    return state != nullptr && state->mini_event_token > 0;
}

bool MiniEventUtils::CheckReloadMiniEventToken(MiniEventType type) {
    if (!IsMiniEventUnlock(type)) return false;
    // Held for the whole step: state points into this object, and the same object is credited and
    // saved below.
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    MiniEventData* state = eventStateOf(gameData, type);
    if (state == nullptr) return false;
    const double due = std::trunc(secondsSince(GetLastMiniEventReloadTokenTime(type)) /
                                  static_cast<double>(GetRefillIntervalSeconds(type)));
    // A clock set back makes the quotient negative, and the negated comparison also turns down
    // NaN, so neither reaches the integer cast.
    if (!(due >= 1)) return false;
    // Within int64 from here on: the room below the cap and the limit bounds the count anyway.
    int64_t given = due < 1e12 ? static_cast<int64_t>(due) : int64_t{1000000000000};
    // Example with the defaults: 4000 s elapsed at 1800 s each makes 2 due; holding 1 of 2 tokens
    // leaves room for 1, so 1 is given. A balance above the cap makes the room negative, which the
    // test below refuses.
    given = std::min<int64_t>(given, int64_t{GetMaxToken(type)} - state->mini_event_token);
    given = std::min<int64_t>(given, int64_t{GetMaxDailyFill(type)} - state->mini_event_daily_fill);
    // The stored time stays as it was, so time spent at the cap keeps counting: if 5000 s have
    // passed since it and a token is then spent, the next step finds 2 due and gives 1 at once.
    if (given < 1) return false;
    // Raised before the save below, so the saved data carries the new count.
    state->mini_event_daily_fill += static_cast<int32_t>(given);
    DBHelper::IncreaseMiniEventToken(gameData, type, given, kRefillLocation);
    DBHelper::SaveGameData(gameData, false);
    SaveLastMiniEventReloadTokenTime(type, engine::Clock::Now());
    // The notice and the listeners come last, so what they read already includes the new tokens
    // and the new refill time.
    MiniEventCalls::RefreshesSpecialEventNotice.callIfAny();
    IngameNotificationCenter::DefaultCenter().PostNotification(
        GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN);
    return true;
}

int32_t MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType type) {
    if (!IsMiniEventUnlock(type)) return kRefillDepleted;
    const MiniEventData* state = eventStateOf(DBHelper::GetGameData(), type);
    if (state == nullptr) return kRefillDepleted;
    if (state->mini_event_token >= GetMaxToken(type)) return kRefillFull;
    if (state->mini_event_daily_fill >= GetMaxDailyFill(type)) return kRefillDepleted;
    const double interval = GetRefillIntervalSeconds(type);
    // This read can also write: with no stored time it stores now, so the first query itself
    // starts the countdown.
    const double elapsed = secondsSince(GetLastMiniEventReloadTokenTime(type));
    // With an interval of 1800 s, 600.4 s elapsed answers 1199, exactly 1800 s answers 0, and
    // anything later answers kRefillDepleted.
    if (interval < elapsed) return kRefillDepleted;
    // A clock set back shows more than the interval; the count stays within int32.
    return static_cast<int32_t>(std::min(std::trunc(interval - elapsed), 2147483647.0));
}

engine::DateTime MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType type) {
    const std::string key = ReloadTokenTimeKey(type);
    if (const std::optional<engine::DateTime> stored = StoredDay::GetTime(key)) return *stored;
    const engine::DateTime now = engine::Clock::Now();
    // Storing it fixes the starting point for later calls. If now were only returned, the elapsed
    // time would stay near zero and no token would ever come due.
    StoredDay::StoreTime(key, now);
    return now;
}

void MiniEventUtils::SaveLastMiniEventReloadTokenTime(MiniEventType type, const engine::DateTime& time) {
    StoredDay::StoreTime(ReloadTokenTimeKey(type), time);
}

bool MiniEventUtils::CanClainAnyRewardChest(MiniEventType type) {
    if (!IsMiniEventUnlock(type)) return false;
    const int32_t points = DBHelper::GetPlayerMiniEventRewardPoint(type);
    // The first reached and unclaimed chest settles the answer. A goal equal to the points counts:
    // with 50 points a goal of 50 is reached, 51 is not. Claimed flags are looked up by the row's
    // index, so claiming must use that same number.
    for (const auto& row : DBHelper::GetListMiniEventRewards(MiniEventNameCode(type)))
        if (row && row->IsProgressChest() && row->goal <= points &&
            !DBHelper::IsMiniEventRewardChestClaim(type, row->index))
            return true;
    return false;
}
