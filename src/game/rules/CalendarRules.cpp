// The calendar claims: the weekly gift, the daily reward with its chest and the 7-day login reward. Each
// grants its day's row and marks the day; a day claimed before is refused, whatever the popup showed.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/ui/ScreenCalls.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// Builds the custom data that goes to GetReward with each calendar claim, naming the day.
OrderedMap<std::string, std::string> dayData(int32_t day) {
    OrderedMap<std::string, std::string> customData;
    customData.set("day", std::to_string(day));
    return customData;
}

// Grants the row of the day (refused with error 0 without one, or when `claimed` says the day was claimed
// before), lets `mark` record the claim and saves without an upload of its own.
template <class R, class Mark>
std::shared_ptr<R> claimDay(const char* rule, const std::shared_ptr<DBDailyGift>& row, int32_t day,
                            const char* source, bool claimed, Mark mark) {
    // `row` and `claimed` were worked out by the caller as arguments, before this check of the
    // game data. The lookups behind them therefore run even when the claim ends here.
    std::shared_ptr<R> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    if (!row) return refused<R>(0);
    if (claimed) {
        engine::log::warn("{}: day {} was claimed before; nothing was granted", rule, day);
        return refused<R>(0);
    }
    const auto customData = dayData(day);
    std::shared_ptr<BaseRewardData> grant =
        OfflineLogic::GetReward(*offerOf(row->rewards), gameData, source, &customData);
    // The mark is set after the reward is drawn and before the save, so one save takes both.
    // Called after the save, it would leave the day open to a second claim if the game stopped in
    // between.
    mark(*gameData->data);
    // Takes a pointer where saveGrant takes a reference, so a claim for which GetReward gave
    // nothing also passes through here, and its reply then has null data.
    if (!saveGrantRowsIfListed(rule, gameData, grant.get())) return refused<R>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<R>();
    reply->data = std::move(grant);
    return reply;
}

}  // namespace

// The gift grants its day row's rewards, as the other calendars do.
std::shared_ptr<ClaimDailyGiftResponse> OfflineLogic::ClaimDailyGift(const DBDailyGift& dailyGift, bool x2) {
    const char* rule = "ClaimDailyGift";
    std::shared_ptr<ClaimDailyGiftResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    std::shared_ptr<DailyGiftData> state = DBHelper::GetPlayerDailyGift(dailyGift.type);
    // `check` maps a day to its mark. No map, no entry for the day and an entry of 0 all mean
    // unclaimed; only a nonzero mark refuses.
    const int32_t* mark = state && state->check ? state->check->get(dailyGift.day) : nullptr;
    if (mark != nullptr && *mark != 0) {
        engine::log::warn("{}: day {} was claimed before; nothing was granted", rule, dailyGift.day);
        return refused<ClaimDailyGiftResponse>(0);
    }
    const auto customData = dayData(dailyGift.day);
    std::shared_ptr<OfferData> offer = offerOf(dailyGift.rewards);
    if (x2) {
        // The copy is taken first so that AddOffer reads from an offer it is not changing at the
        // same time. Doubling the offer rather than the finished grant lets GetReward grant and
        // record the full amount in one go.
        const OfferData twin = offer->Clone();
        offer->AddOffer(&twin);
    }
    std::shared_ptr<BaseRewardData> grant = GetReward(*offer, gameData, "weekly_gift", &customData);
    // The map is optional and may not exist before the first claim, so it is created before the
    // day is written to it.
    if (!state->check) state->check.emplace();
    state->check->set(dailyGift.day, 1);
    // Only the date is kept, without the time of day.
    state->last_day = engine::Clock::Now().Date();
    // Puts the changed state into the game data that saveGrant stores below, so the claimed day is
    // saved along with the reward.
    gameData->data->daily_gift = state;
    if (!grant) return refused<ClaimDailyGiftResponse>(ErrorCode::NO_PLAYER);
    if (!saveGrant(rule, gameData, *grant)) return refused<ClaimDailyGiftResponse>(ErrorCode::SERVER_ERROR);
    // Runs only once the reward is stored, so the home screen looks for new gear when the rows are
    // already there.
    ScreenCalls::HomeChecksNewGear.callIfAny();
    auto reply = succeeded<ClaimDailyGiftResponse>();
    reply->data = std::move(grant);
    return reply;
}

std::shared_ptr<ClaimDailyRewardResponse> OfflineLogic::ClaimDailyReward(int32_t day) {
    // The mark is written under the day within the week, while the row lookup and the claimed test
    // take the plain `day`. Whoever changes one of these numberings has to keep
    // IsDailyRewardClaimed in step with SetDailyReward, or a claimed day would read as open.
    const int32_t dayInWeek = DBHelper::GetDailyRewardDayInWeek(day);
    return claimDay<ClaimDailyRewardResponse>(
        "ClaimDailyReward", DBHelper::GetDBDailyRewardByDay(day), day, "daily_reward_claim_daily",
        DBHelper::IsDailyRewardClaimed(day),
        [&](DBUserProperty& data) { data.SetDailyReward(dayInWeek, true); });
}

// Unlike the daily reward, the chest is both tested and marked under the plain `day`, with no
// conversion to a day of the week.
std::shared_ptr<ClaimDailyRewardChestResponse> OfflineLogic::ClaimDailyRewardChest(int32_t day) {
    return claimDay<ClaimDailyRewardChestResponse>(
        "ClaimDailyRewardChest", DBHelper::GetDBDailyRewardChestByDay(day), day, "daily_reward_claim_chest",
        DBHelper::IsDailyRewardChestClaimed(day),
        [&](DBUserProperty& data) { data.SetDailyRewardChest(day, true); });
}

// The lambda may capture `day` by reference because claimDay calls it before returning and does
// not keep it.
std::shared_ptr<ClaimLogin7DaysRewardResponse> OfflineLogic::ClaimLogin7DaysReward(int32_t day) {
    return claimDay<ClaimLogin7DaysRewardResponse>(
        "ClaimLogin7DaysReward", DBHelper::GetDBLogin7DaysRewardByDay(day), day, "login_7_day_reward_claim",
        DBHelper::IsLogin7DaysRewardClaimed(day),
        [&](DBUserProperty& data) { data.SetLogin7DaysReward(day, true); });
}
