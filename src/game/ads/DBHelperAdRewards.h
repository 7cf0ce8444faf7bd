// The daily ad-reward track as the home screen's button reads it.
#pragma once

namespace DBHelper {

// By the device's local date: when it differs from the stored "ad_rewards_last_day" (two days ago when
// absent), stores today, sets the track back to its first step and caches the game data; true then.
// False without game data.
bool IsNewDailyAdRewards();
// A step of today's track is left to claim: the rows are at least the track's current step.
bool CanShowAdRewardsNoti();

}  // namespace DBHelper
