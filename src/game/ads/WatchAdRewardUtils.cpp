// The watch-ad reward of a location: the offer, the ask, the grant and the day's counts.
#include "game/ads/WatchAdRewardUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "game/ads/DBHelperAdRewards.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/OfferData.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorMgr.h"
#include "game/server/RewardResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/RewardShower.h"

namespace {

// Works out whether a location may offer a reward for a watched ad, puts the offer to the player,
// has the server grant it and counts the grant for the day. AskWatchAdReward keeps the caller's
// completion in the shared FinishWatchReward, and every end of the flow answers through finish(),
// so a new ask replaces the completion of an earlier one. A positive popup answer starts
// CheckGetAdReward, which raises the count that CheckReward later holds against the row's limit.
std::string dailyCountKey(const std::string& location) {
    return std::string(GamePlayerPrefs::PREF_WATCH_ADS_COUNT) + location;
}

std::string askCountKey(const std::string& location) {
    return std::string(WatchAdRewardUtils::kAskCountPrefix) + location;
}

void finish(bool rewarded) {
    // Calls a copy, so a completion that starts another ask can replace FinishWatchReward without
    // destroying the function being run.
    if (std::function<void(bool)> completion = WatchAdRewardUtils::FinishWatchReward) completion(rewarded);
}

}  // namespace

// Returns null whenever nothing may be offered: no enabled row, the day's limit reached, the
// player's level too low, the wrong turn of the cycle, or an empty offer. It changes no counter,
// so it can be asked repeatedly.
std::shared_ptr<OfferData> WatchAdRewardUtils::CheckReward(const std::string& location, int32_t gold,
                                                           int32_t /*ruby*/, int32_t /*arenaToken*/) {
    const auto row = DBHelper::GetWatchAdReward(location);
    if (!row || !row->enable) return nullptr;
    const WatchRewardData data = row->data.value_or(WatchRewardData{});
    const std::string rowLocation = row->location.value_or(std::string());
    if (GamePlayerPrefs::GetInt(dailyCountKey(rowLocation), 0) >= data.max_time) return nullptr;
    const auto gameData = DBHelper::GetGameData();
    const int32_t level = gameData ? gameData->level : 0;
    if (level < row->level) {
        SimpleLog::Log("Level", level, row->level);
        return nullptr;
    }
    auto offer = std::make_shared<OfferData>();
    if (gold >= data.min_require) {
        // Single precision as the row's share is stored; 1000 x 0.1 stays 100.
        const float share = static_cast<float>(gold) * data.gold_percent;
        // Rounded up, then raised to the row's minimum. With a share of 0.1 and a minimum of 50,
        // 1000 gold offers 100, while 255 gold gives 25.5, then 26, and ends at 50.
        offer->gold = std::max(static_cast<double>(std::ceil(share)), static_cast<double>(data.min_gold));
    }
    // With a cycle of 3 the offer passes at ask counts 0, 3 and 6. A cycle of 0 or less turns the
    // rule off and never reaches the modulo.
    if (data.cycle > 0 && GamePlayerPrefs::GetInt(askCountKey(rowLocation), 0) % data.cycle != 0)
        return nullptr;
    if (offer->gold > 0 || offer->ruby > 0 || !offer->shards.empty()) return offer;
    return nullptr;
}

void WatchAdRewardUtils::AskWatchAdReward(const std::string& location, std::shared_ptr<OfferData> offer,
                                          std::function<void(bool)> completion) {
    // Set before the popup opens, because both of its answers and the missing-popup path end in
    // finish().
    FinishWatchReward = std::move(completion);
    // Stored back unchanged: nothing advances the ask count.
    const std::string key = askCountKey(location);
    GamePlayerPrefs::SetInt(key, GamePlayerPrefs::GetInt(key, 0));
    TkGameLog::LogAskWatchAdReward(location, offer.get());
    // Captures copies, since the popup may answer after this call has returned and the location
    // reference is gone. The offer is moved away only after this copy exists.
    auto answer = [location, offer](bool watched) {
        if (watched) {
            TkGameLog::LogAskWatchAdOk(location, offer.get());
            engine::spawn(CheckGetAdReward(location, offer));
        } else {
            TkGameLog::LogAskWatchAdCancel(location, offer.get());
            finish(false);
        }
    };
    if (!ShowAskPopup) {
        engine::log::error("Watch-ad reward of {}: no popup to ask with", location);
        finish(false);
        return;
    }
    ShowAskPopup.callIfAny(location, std::move(offer), std::move(answer));
}

engine::Task<void> WatchAdRewardUtils::CheckGetAdReward(std::string location,
                                                        std::shared_ptr<OfferData> offer) {
    using DataServices::API::Response::WatchAdRewardResponse;
    // Must come before the request, which dereferences the offer.
    if (!offer) {
        finish(false);
        co_return;
    }
    PopupLoading::Show("Loading...");
    std::shared_ptr<WatchAdRewardResponse> reply;
    // The reply is read right after this call with no wait between, so the flow relies on the
    // callback having run by then; the callback also writes to a local of this coroutine.
    APIHelper::WatchAdReward(location, *offer,
                             [&reply](bool, int32_t, std::shared_ptr<WatchAdRewardResponse> answer) {
                                 reply = std::move(answer);
                             });
    PopupLoading::Hide();
    // All three are needed: a reply, its success code 1 and reward data to show. Anything else
    // answers false and counts nothing.
    const bool granted = reply && reply->success == 1 && reply->data;
    SimpleLog::Log("Check Get Reward", location, granted);
    if (!granted) {
        finish(false);
        ErrorMgr::ShowError(reply);
        co_return;
    }
    TkGameLog::LogWatchAdReward(location, offer.get());
    // Counted before the reward is displayed, so leaving the game during the display does not give
    // the turn back.
    IncreaseWatchCount(location);
    const RewardShower shower(reply->data, true);
    co_await shower.ShowReward(true, nullptr);
    OnShowFinish();
}

// CheckGetAdReward calls this once the display has ended, so the completion hears true only after
// the reward was shown.
void WatchAdRewardUtils::OnShowFinish() {
    finish(true);
}

void WatchAdRewardUtils::IncreaseWatchCount(const std::string& location) {
    // Counted under the row's own location text, as the daily reset and the offer read it.
    const auto row = DBHelper::GetWatchAdReward(location);
    const std::string key = dailyCountKey(row && row->location ? *row->location : location);
    GamePlayerPrefs::SetInt(key, GamePlayerPrefs::GetInt(key, 0) + 1);
    // A failed save is only logged; the reward flow carries on.
    if (!GamePlayerPrefs::Save())
        engine::log::error("Watch-ad reward of {}: the count was not saved", location);
}

int32_t WatchAdRewardUtils::GetWatchCount(const std::string& location) {
    const auto row = DBHelper::GetWatchAdReward(location);
    // Uses the same key choice as IncreaseWatchCount, including the fallback to the caller's text
    // when the row or its location is missing; the two must stay alike or the count reads as 0.
    return GamePlayerPrefs::GetInt(dailyCountKey(row && row->location ? *row->location : location), 0);
}
