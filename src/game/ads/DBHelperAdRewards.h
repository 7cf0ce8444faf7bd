// The daily ad-reward track as the home screen's button reads it, and the rows of the watch-ad rewards and
// the ad boosts.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct DBAdBoost;
struct DBWatchAdReward;

namespace DBHelper {

// By the device's local date: when it differs from the stored "ad_rewards_last_day" (two days ago when
// absent), stores today, sets the track back to its first step and caches the game data; true then.
// False without game data.
bool IsNewDailyAdRewards();
// A step of today's track is left to claim: the rows are at least the track's current step.
bool CanShowAdRewardsNoti();

// The first row of the location, letter case ignored; null without one.
std::shared_ptr<DBWatchAdReward> GetWatchAdReward(const std::optional<std::string>& location);
// The first boost whose name code is exactly `nameCode`; null without one.
std::shared_ptr<DBAdBoost> GetAdBoost(const std::string& nameCode);

}  // namespace DBHelper
