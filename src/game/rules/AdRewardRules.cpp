// The rules that pay for watched ads and world achievements: a placement's ad reward, the reward after an
// interstitial, the ad-reward ladder, the buy-gold popup's ad and an achievement's reward.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ads/TkAdUtils.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/DataAdRewards.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/quests/AchievementUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/ScreenCalls.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

// Turns a watched ad or an achievement into a stored grant and a reply holding what was given. The
// rules built on GetReward share one path: fetch the game data or leave with the refusal prepared
// for it, build the grant, save it, then answer. The buy-gold ad skips GetReward and adds its gold
// directly. The ladder runs in two stages around the ad: ClaimAdRewards compares the step before
// showing it, and payAdLadderStep compares again before paying. Callers tell the outcomes apart by
// the reply's code, since refusals come back as replies too.
std::shared_ptr<WatchAdRewardResponse> OfflineLogic::WatchAdReward(const std::string& location,
                                                                   const OfferData& data) {
    const char* rule = "WatchAdReward";
    std::shared_ptr<WatchAdRewardResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    // One set of details serves both the grant and the ad tracking, so the two records name the
    // same location.
    OrderedMap<std::string, std::string> customData;
    customData.set("location", location);
    std::shared_ptr<BaseRewardData> grant = GetReward(data, gameData, "watch_ad_reward", &customData);
    GameTracking::TrackRewardAds(gameData.get(), "watch_ad_reward", &customData);
    // Has to come before the save, which dereferences the grant.
    if (!grant) return refused<WatchAdRewardResponse>(ErrorCode::NO_PLAYER);
    if (!saveGrant(rule, gameData, *grant)) return refused<WatchAdRewardResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<WatchAdRewardResponse>();
    reply->data = std::make_shared<WatchAdRewardData>();
    // The reply's data is a WatchAdRewardData, not the BaseRewardData that GetReward returns, so
    // the grant is imported into it instead of being moved in as the other rules do.
    reply->data->ImportFrom(*grant);
    return reply;
}

std::shared_ptr<BuyGoldPopupResponse> OfflineLogic::BuyGoldAdPopup(int32_t gold) {
    auto gameData = currentGameData("BuyGoldAdPopup");
    if (!gameData) return refused<BuyGoldPopupResponse>(ErrorCode::NO_PLAYER);
    OrderedMap<std::string, std::string> customData;
    customData.set("gold", std::to_string(gold));
    GameTracking::TrackRewardAds(gameData.get(), "popup_buy_gold", &customData);
    // The amount goes straight onto the game data, so no grant exists and SaveGameData with an
    // upload task takes the place of saveGrant.
    if (gold > 0) DBHelper::IncreaseGold(gameData, gold, "popup_buy_gold", nullptr, false);
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    auto reply = succeeded<BuyGoldPopupResponse>();
    reply->data = std::make_shared<BaseRewardData>();
    reply->data->gold = gold;
    return reply;
}

// Pays an achievement once: the completion mark is tested before the grant is built, and a
// repeated claim is answered with code 0 and no reward. The id also goes into the grant's source,
// so an id of "win_10" is booked as "achievement_win_10".
std::shared_ptr<BaseRewardResponse> OfflineLogic::ReceiveAchievement(const DBAchievement& dbAchievement) {
    const char* rule = "ReceiveAchievement";
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    const std::string id = dbAchievement.achieveId.value_or("");
    if (AchievementUtils::GetAchievementComplete(id)) {
        engine::log::warn("{}: {} was received before; nothing was granted", rule, id);
        return refused<BaseRewardResponse>(0);
    }
    std::shared_ptr<BaseRewardData> grant =
        GetReward(*offerOf(dbAchievement.rewards), gameData, "achievement_" + id, nullptr);
    AchievementUtils::SetAchievementComplete(id);
    if (!grant) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!saveGrant(rule, gameData, *grant)) return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::ReceiveInterReward(const OfferData& offerData,
                                                                     const std::string& location) {
    const char* rule = "ReceiveInterReward";
    std::shared_ptr<BaseRewardResponse> refusal;
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    OrderedMap<std::string, std::string> customData;
    customData.set("location", location);
    std::shared_ptr<BaseRewardData> grant = GetReward(offerData, gameData, "inter_reward", &customData);
    if (!saveGrantRowsIfListed(rule, gameData, grant.get()))
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    // Upload task and log event follow the save, so a failed save returns without queuing the one
    // or reporting the other.
    TaskCreator::AddTaskUpdateGameData();
    TkGameLog::LogEvent(TkGameLogCode::receive_inter_reward, AnalyticsParams{{"location", location}});
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}

namespace {

// The ladder's current step; 0 without a progress record.
int32_t currentAdLadderStep() {
    const auto gameData = DBHelper::GetGameData();
    // The 0 could equal a reward's goal, but such a claim still pays nothing: payAdLadderStep
    // fetches its data through gameDataWithProgress and leaves with the refusal.
    if (!gameData || !gameData->data) return 0;
    return gameData->data->GetAdRewards()->current_level;
}

// The ladder step paid once its ad has paid, granted to the game data cached at that moment while it is
// still the current step: a second claim of the same step (an ad bought away answers at once) pays nothing.
std::shared_ptr<BaseRewardResponse> payAdLadderStep(const DBAdRewards& reward) {
    const char* rule = "ClaimAdRewards";
    std::shared_ptr<BaseRewardResponse> refusal;
    // Fetched anew instead of being carried over from ClaimAdRewards, because the game data may
    // have changed while the ad was running.
    auto gameData = gameDataWithProgress(rule, refusal);
    if (!gameData) return refusal;
    const std::shared_ptr<DataAdRewards> ladder = gameData->data->GetAdRewards();
    // Two claims of step 3 can both pass the first check in ClaimAdRewards. The first one paid
    // moves the ladder to 4; the second then finds 4 against its goal of 3 and is refused here.
    if (ladder->current_level != reward.goal) {
        engine::log::warn("{}: step {} is no longer the current step {}; nothing was granted", rule,
                          reward.goal, ladder->current_level);
        return refused<BaseRewardResponse>(0);
    }
    OrderedMap<std::string, std::string> customData;
    customData.set("reward_id", std::to_string(reward.reward_id));
    customData.set("reward_goal", std::to_string(reward.goal));
    std::shared_ptr<BaseRewardData> grant =
        OfflineLogic::GetReward(*offerOf(reward.rewards), gameData, "claim_ad_reward", &customData);
    if (!grant) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    // Raised after the null check, so a missing grant does not use up the step, and before
    // saveGrant, so the new step is stored along with the reward. Raised later, a stored reward
    // would leave its step open to another claim.
    ladder->current_level += 1;
    if (!saveGrant(rule, gameData, *grant)) return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    // Runs after the save, so the header is not refreshed for a grant that failed to store, and
    // only while a world exists.
    if (engine::World::current() != nullptr) ScreenCalls::HeaderUpdates.callIfAny();
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(grant);
    return reply;
}

}  // namespace

// The ad service answers once, and refuses a second request while one is pending, so one tap is one ad.
void OfflineLogic::ClaimAdRewards(const DBAdRewards& reward,
                                  std::function<void(std::shared_ptr<BaseRewardResponse>)> done) {
    // Checked before the ad, so the player does not sit through one for a step that can no longer
    // be paid.
    if (currentAdLadderStep() != reward.goal) {
        if (done) done(refused<BaseRewardResponse>(0));
        return;
    }
    // The callback owns a copy of the reward and the moved-in done, because the caller's reference
    // may be gone by the time the ad ends.
    TkAdUtils::ShowAds("claim_ad_reward", [reward, done = std::move(done)](bool earned) {
        // An ad that did not earn its reward leaves the ladder untouched, so the same step can be
        // claimed again.
        std::shared_ptr<BaseRewardResponse> reply =
            earned ? payAdLadderStep(reward) : refused<BaseRewardResponse>(0);
        if (done) done(std::move(reply));
    });
}
