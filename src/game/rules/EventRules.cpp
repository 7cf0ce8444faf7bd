// The timed-event rules: an attempt of an event, paid in stamina while the stamina is counted, and a refill
// of the day's attempts bought for ruby.
#include <memory>
#include <string>

#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/SideModeTables.h"
#include "game/rules/EventUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/services/TkGameLog.h"

using namespace rulereplies;

namespace {

// Stamina is spent only while its record counts it (type 1).
bool staminaCounted(const DBGameData& gameData) {
    // The null test comes first, so game data without a stamina record counts as uncounted and an
    // attempt costs nothing.
    return gameData.stamina && gameData.stamina->type == 1;
}

void logEventName(const char* event, const std::string& nameCode) {
    AnalyticsParams params;
    params.set("event_name", nameCode);
    TkGameLog::LogEvent(event, params);
}

}  // namespace

// Every refusal returns before the first change, so a refused start leaves both the stamina and
// the attempt counter as they were.
std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::StartEvent(const DBEvent& dbEvent,
                                                                     int32_t /*eventDifficult*/) {
    auto gameData = currentGameData("StartEvent");
    if (!gameData) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    const std::string nameCode = dbEvent.name_code.value_or("");
    const int32_t attempts = EventUtils::GetAttemp(nameCode);
    // With a daily_cap of 3, the counts 0, 1 and 2 let an attempt start and 3 is refused.
    if (attempts >= dbEvent.daily_cap) return refused<BaseResponse>(ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    const bool counted = staminaCounted(*gameData);
    // The cost is vetted before it is compared: a negative one would pass the balance test below
    // and then raise the stamina when subtracted. Uncounted stamina skips both tests, since the
    // cost is not used.
    if (counted && !isChargeable(dbEvent.stamina))
        return refusedForBadPrice<BaseResponse>("StartEvent", "stamina cost", dbEvent.stamina,
                                                ErrorCode::EVENT_NOT_ENOUGH_STAMINA);
    if (counted && gameData->stamina->value < dbEvent.stamina)
        return refused<BaseResponse>(ErrorCode::EVENT_NOT_ENOUGH_STAMINA);
    if (counted) gameData->stamina->value -= dbEvent.stamina;
    DBHelper::SaveGameData(gameData, false);
    // The attempt is counted even when no stamina was charged, so the daily cap holds in both
    // cases.
    EventUtils::SetAttemp(nameCode, attempts + 1);
    logEventName("event_start", nameCode);
    return succeeded<BaseResponse>();
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::RechargeEvent(const DBEvent& dbEvent) {
    auto gameData = currentGameData("RechargeEvent");
    if (!gameData) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    const std::string nameCode = dbEvent.name_code.value_or("");
    const int32_t refills = EventUtils::GetRecharge(nameCode);
    if (refills >= dbEvent.max_recharge) return refused<BaseResponse>(ErrorCode::EVENT_NO_RECHARGE_LEFT);
    // A non-null result is the finished refusal for a ruby price that cannot be paid; null lets
    // the purchase go on.
    if (auto refusal = refusedUnlessHeld<BaseResponse>(*gameData, Currency::Ruby, dbEvent.recharge_price,
                                                       ErrorCode::EVENT_NOT_ENOUGH_RUBY))
        return refusal;
    DBHelper::DecreaseRuby(gameData, dbEvent.recharge_price, "event_recharge", nullptr);
    // Refills have their own count, which this purchase raises while clearing the attempts;
    // without it max_recharge would not limit anything.
    EventUtils::SetRecharge(nameCode, refills + 1);
    // The attempts restart from zero instead of gaining a number: with a daily_cap of 3 and 1
    // attempt used, the player has 3 left afterwards, not 5.
    EventUtils::SetAttemp(nameCode, 0);
    logEventName("event_recharge", nameCode);
    return succeeded<BaseResponse>();
}
