// The daily ad-reward track's steps, its daily reset by the local date and its home notice, and the rows of
// the watch-ad rewards and the ad boosts.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/RecordList.h"

struct DBAdBoost;
struct DBAdRewards;
struct DBWatchAdReward;

namespace DBHelper {

// The user-data key of the track's last daily reset: the local date as invariant date-time text.
inline constexpr const char* ad_rewards_last_day = "ad_rewards_last_day";

// The steps of the track, in table order, through the record cache.
RecordList<DBAdRewards> GetDBAdRewards();
// Seconds from the local now to the next local midnight.
double GetAdRewardsTimeRemainInSeconds();
// The stored last-reset date (its date part); the local date two days ago when none is stored or the
// stored text does not read as a date.
engine::DateTime GetAdRewardsLastDay();
// Stores today's local date as the last-reset date (saves the game data, not forced).
void SetAdRewardsLastTime();
// By the device's local date: when it differs from the last-reset date, stores today, sets the track back
// to its first step and saves the game data; true then. False without game data.
bool IsNewDailyAdRewards();
// A step of today's track is left to claim: the rows are at least the track's current step.
bool CanShowAdRewardsNoti();

// The first row of the location, letter case ignored; null without one.
std::shared_ptr<DBWatchAdReward> GetWatchAdReward(const std::optional<std::string>& location);
// The first boost whose name code is exactly `nameCode`; null without one.
std::shared_ptr<DBAdBoost> GetAdBoost(const std::string& nameCode);

}  // namespace DBHelper
