// The season event's claims: a quest goal, the one chest, tokens bought for ruby and a gift at a named
// source; and the rewards of completed event achievements.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/QuestTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/quests/AchievementUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/shop/GachaManager.h"

using DataServices::API::Response::BaseRewardResponse;
// The gift's reply type shares its name with the rule.
using SeasonGiftReply = DataServices::API::Response::ClaimSeasonEventGift;

using namespace rulereplies;

namespace {

// Serves both as the box name to open and as the name the log reports when the configuration has
// no such box.
constexpr const char* kSeasonChest = "SeasonEventSummerChest";

// The event day in the text form that the custom data and analytics maps take.
std::string currentDayText() {
    return std::to_string(DBHelper::GetCurrentSeasonEventDay());
}

// Grants the offer under the tag, runs `markClaimed` on the record, saves it with the grant's rows and
// queues the uploads; null when either step failed (logged), with `refusal` set.
template <class R>
std::shared_ptr<BaseRewardData> grantSeasonClaimAndSave(
    const char* rule, const std::shared_ptr<DBGameData>& gameData, const OfferData& offer,
    const std::string& source, const OrderedMap<std::string, std::string>* customData,
    std::shared_ptr<R>& refusal, const std::function<void()>& markClaimed) {
    // The grant is built before anything is marked, so a null one returns with the claim still
    // open.
    std::shared_ptr<BaseRewardData> grant = OfflineLogic::GetReward(offer, gameData, source, customData);
    if (!grant) {
        refusal = refused<R>(ErrorCode::NO_PLAYER);
        return nullptr;
    }
    // The mark goes in after the grant exists and before saveGrant, so the claim and its reward
    // reach the file in the same commit. Marked after the save, a reward could be stored while its
    // claim still looked open.
    markClaimed();
    // By the time this is false, saveGrant has already put the game data back, so only the refusal
    // is left to set.
    if (!saveGrant(rule, gameData, *grant)) {
        refusal = refused<R>(ErrorCode::SERVER_ERROR);
        return nullptr;
    }
    return grant;
}

// Takes the grant by value and moves it into the reply. Callers pass it with std::move as their
// last step, because their own pointer is empty afterwards.
template <class R>
std::shared_ptr<R> succeededWith(std::shared_ptr<BaseRewardData> grant) {
    auto reply = succeeded<R>();
    reply->data = std::move(grant);
    return reply;
}

}  // namespace

// Merges the rewards of all listed achievements into one offer, then makes one grant and one save
// for the whole list. Null entries are passed over.
std::shared_ptr<BaseRewardResponse> OfflineLogic::GetEventAchievement(
    const std::vector<std::shared_ptr<DBAchievement>>& listAchievements) {
    // Comes before the loop because it keeps the copy that a failed save restores; taken later,
    // the copy would already hold this rule's changes.
    auto gameData = currentGameData("GetEventAchievement");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    OfferData offer;
    for (const auto& achievement : listAchievements) {
        if (!achievement) continue;
        const std::string text = achievement->gachabox.value_or("");
        const std::shared_ptr<OfferData> reward = GachaManager::GetBPOffer(text);
        if (!reward)
            engine::log::warn("GetEventAchievement: the reward '{}' of {} does not read; skipped", text,
                              achievement->achieveId.value_or(""));
        offer.AddOffer(reward);
        AchievementUtils::SetAchievementComplete(achievement->achieveId.value_or(""));
    }
    std::shared_ptr<BaseRewardData> grant = GetReward(offer, gameData, "event_achivement", nullptr);
    if (!grant) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!saveGrantRowsIfListed("GetEventAchievement", gameData, grant.get()))
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    return succeededWith<BaseRewardResponse>(std::move(grant));
}

// Pays out one quest goal. The claim is keyed by quest type and point together, so one type can be
// claimed once for each of its points.
std::shared_ptr<BaseRewardResponse> OfflineLogic::ClaimSeasonEventQuest(int32_t quest_type, int32_t point) {
    auto gameData = currentGameData("ClaimSeasonEventQuest");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    // The cast checks nothing itself; a number with no quest behind it is meant to be stopped by
    // the null test on `quest` below.
    const auto type = static_cast<SeasonEventQuestType>(quest_type);
    const auto info = DBHelper::GetSeasonEventInfo();
    const auto quest = DBHelper::GetDBSeasonEventQuestByType(type);
    // The refusal carries error code 0, the same code a success carries, so a caller has to read
    // `success` to tell them apart.
    if (!info || !quest || DBHelper::IsClaimSeasonEventQuest(type, point))
        return refused<BaseRewardResponse>(0);

    OrderedMap<std::string, std::string> custom;
    custom.set("event_code", info->_EventCode.value_or(""));
    custom.set("quest_type", quest->variable.value_or(""));
    custom.set("quest_goal", std::to_string(quest->value));
    std::shared_ptr<BaseRewardResponse> refusal;
    // The lambda runs inside the helper, between building the grant and saving it. It looks the
    // season record up at that moment instead of holding it from before.
    auto grant = grantSeasonClaimAndSave(
        "ClaimSeasonEventQuest", gameData, *offerOf(quest->rewards), "claim_season_event_quest", &custom,
        refusal, [&] { DBHelper::GetSeasonEventData(false)->UpdateQuestClaim(type, point); });
    if (!grant) return refusal;

    // A copy, so that the day is added for analytics alone and the grant's custom data stays as it
    // was passed. Logging waits until the save succeeded, so a refused claim sends no event.
    AnalyticsParams event = custom;
    event.set("current_day", currentDayText());
    TkGameLog::FirebaseLogEvent("season_event_claim_quest", event);
    return succeededWith<BaseRewardResponse>(std::move(grant));
}

// Opens the chest once per record: a counter of 0 lets the claim through and becomes 1, and from
// then on the claim is refused.
std::shared_ptr<BaseRewardResponse> OfflineLogic::ClaimSeasonEventChest() {
    auto gameData = currentGameData("ClaimSeasonEventChest");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    // The chest belongs to a running event: without one nothing is opened or counted.
    const auto info = DBHelper::GetSeasonEventInfo();
    if (!info) return refused<BaseRewardResponse>(0);
    auto state = DBHelper::GetSeasonEventData(false);
    if (state->get_event_chest >= 1) return refused<BaseRewardResponse>(0);
    // The box is opened before the counter moves, so a missing configuration refuses without using
    // up the claim.
    const std::shared_ptr<OfferData> offer = GachaManager::OpenGachaBox(kSeasonChest, 1, 0);
    if (!offer) return refusedForMissingConfig<BaseRewardResponse>("ClaimSeasonEventChest", kSeasonChest);

    const OrderedMap<std::string, std::string> custom;
    std::shared_ptr<BaseRewardResponse> refusal;
    // `state` is captured by reference, which holds because the helper calls the lambda before it
    // returns.
    auto grant =
        grantSeasonClaimAndSave("ClaimSeasonEventChest", gameData, *offer, "claim_season_event_chest",
                                &custom, refusal, [&] { state->get_event_chest += 1; });
    if (!grant) return refusal;

    AnalyticsParams event;
    event.set("event_code", info->_EventCode.value_or(""));
    event.set("current_day", currentDayText());
    TkGameLog::FirebaseLogEvent("season_event_claim_chest", event);
    return succeededWith<BaseRewardResponse>(std::move(grant));
}

// Every check on count, price and balance comes before the ruby is taken. With a price of 100, 3
// tokens cost 300 ruby: a balance of 300 passes and 299.5 is refused.
std::shared_ptr<BaseRewardResponse> OfflineLogic::BuySeasonEventToken(int32_t buyCount, int32_t price) {
    std::shared_ptr<BaseRewardResponse> noProgress;
    // Without a progress record the grant would refuse after the ruby was paid.
    auto gameData = gameDataWithProgress("BuySeasonEventToken", noProgress);
    if (!gameData) return noProgress;
    // Tokens are sold while an event runs; a count below 1 or a negative price buys nothing (it would pay
    // ruby back or take tokens away).
    const auto info = DBHelper::GetSeasonEventInfo();
    if (!info || buyCount < 1 || price < 0) return refused<BaseRewardResponse>(0);
    // The price and the limit of one purchase are the configuration's, whatever the popup passed.
    const int32_t configuredPrice = DBHelper::GetConfigInt("season_event_token_price", 100);
    // The floor of 1 keeps the sale open for single tokens when the configured limit is 0 or
    // negative.
    const int32_t limit = std::max(DBHelper::GetConfigInt("buy_season_event_token_limit", 100), 1);
    // The passed price must equal the configured one exactly, so a popup showing an outdated price
    // is refused instead of charging something the player did not see. The limit itself may be
    // bought: with 100, a count of 100 passes and 101 does not.
    if (configuredPrice <= 0 || price != configuredPrice || buyCount > limit) {
        engine::log::error(
            "BuySeasonEventToken: {} tokens at {} ruby each is not the sale of {} at most at {} "
            "each; nothing was paid",
            buyCount, price, limit, configuredPrice);
        return refused<BaseRewardResponse>(0);
    }
    // Widened before multiplying, since 100000 tokens at 100000 ruby make 10000000000, far beyond
    // an int. The test below then keeps the cast for DecreaseRuby exact.
    const int64_t total = static_cast<int64_t>(buyCount) * price;
    if (total > INT32_MAX || gameData->ruby < static_cast<double>(total))
        return refused<BaseRewardResponse>(ErrorCode::EVENT_NOT_ENOUGH_RUBY);

    // One map accompanies the payment, the grant and the analytics event, so it is filled before
    // the first of them.
    OrderedMap<std::string, std::string> custom;
    custom.set("event_code", info->_EventCode.value_or(""));
    custom.set("current_day", currentDayText());
    custom.set("buy_count", std::to_string(buyCount));
    custom.set("token_price", std::to_string(price));
    // The price is taken before the save so that payment and tokens share one commit, and a failed
    // commit takes back both.
    DBHelper::DecreaseRuby(gameData, static_cast<int32_t>(total), "buy_season_event_token", &custom);
    OfferData offer;
    offer.season_event_token = buyCount;
    std::shared_ptr<BaseRewardResponse> refusal;
    // The callback is empty because a purchase has no claim to mark; the tokens arrive through the
    // offer itself.
    auto grant = grantSeasonClaimAndSave("BuySeasonEventToken", gameData, offer, "buy_season_event_token",
                                         &custom, refusal, [] {});
    if (!grant) return refusal;

    TkGameLog::FirebaseLogEvent("buy_season_event_token", custom);
    return succeededWith<BaseRewardResponse>(std::move(grant));
}

// Grants the caller's offer as passed. The callback is empty, as this rule marks nothing on the
// season record.
std::shared_ptr<SeasonGiftReply> OfflineLogic::ClaimSeasonEventGift(const OfferData& offerData,
                                                                    const std::string& location) {
    auto gameData = currentGameData("ClaimSeasonEventGift");
    if (!gameData) return refused<SeasonGiftReply>(ErrorCode::NO_PLAYER);
    std::shared_ptr<SeasonGiftReply> refusal;
    // The location becomes part of the grant's source tag: "shop" gives "season_gift_shop". The
    // analytics event below carries the bare location.
    std::string source = "season_gift_";
    source += location;
    auto grant =
        grantSeasonClaimAndSave("ClaimSeasonEventGift", gameData, offerData, source, nullptr, refusal, [] {});
    if (!grant) return refusal;

    AnalyticsParams event;
    event.set("location", location);
    TkGameLog::LogEvent("Recieve_event_gift", event);
    return succeededWith<SeasonGiftReply>(std::move(grant));
}
