// Watch-ad rewards by location: a location's row says whether watching an ad there pays gold in proportion
// to what the player just earned, within a daily limit. The counts live in the stored preferences; the
// start-up check empties the daily ones at a new UTC day.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/UpCall.h"

class OfferData;

class WatchAdRewardUtils {
public:
    static constexpr const char* WATCH_AD_REWARD_SHOP_LOCATION = "shop";
    static constexpr const char* WATCH_AD_REWARD_DAILY_MISSION = "daily_mission";
    static constexpr const char* WATCH_AD_REWARD_ASSIGNMENT = "assignment";
    static constexpr const char* WATCH_AD_REWARD_CAMPAIGN = "campaign";
    static constexpr const char* WATCH_AD_REWARD_CHALLENGE = "challenge";
    static constexpr const char* WATCH_AD_REWARD_HOLDFAST = "holdfast";
    static constexpr const char* WATCH_AD_REWARD_STRIKE = "strike";
    static constexpr const char* WATCH_AD_REWARD_ARENA = "arena";
    // The ask count the cycle rule reads, + the row's location.
    static constexpr const char* kAskCountPrefix = "watch_ads_count_";
    static constexpr const char* kAdPlacement = "watch_ad_reward";

    // The asking popup, installed by it: shows the offer of `location` and answers whether the ad was
    // watched.
    static inline constinit UpCall<void(const std::string& location, std::shared_ptr<OfferData> offer,
                                        std::function<void(bool)> next)>
        ShowAskPopup;

    // The completion of the most recent ask.
    static inline std::function<void(bool)> FinishWatchReward;

    // The location's offer: none without an enabled row, at the day's limit, below the row's level, off
    // the ask cycle, or with nothing to pay. Gold is the earned gold times the row's share, rounded up and
    // raised to its minimum; none below `min_require`. The earned ruby and arena tokens are not offered.
    static std::shared_ptr<OfferData> CheckReward(const std::string& location, int32_t gold, int32_t ruby,
                                                  int32_t arenaToken);
    // Asks the player; `completion` gets true once the reward was granted and shown, false when declined or
    // refused.
    static void AskWatchAdReward(const std::string& location, std::shared_ptr<OfferData> offer,
                                 std::function<void(bool)> completion);
    // Grants the offer (after a watched ad) and shows it; then the completion gets true. A refused grant
    // gives false and shows its error.
    static engine::Task<void> CheckGetAdReward(std::string location, std::shared_ptr<OfferData> offer);
    // Calls the stored completion with true.
    static void OnShowFinish();
    // One more reward granted today at the location.
    static void IncreaseWatchCount(const std::string& location);
    // Rewards granted today at the location.
    static int32_t GetWatchCount(const std::string& location);
};
