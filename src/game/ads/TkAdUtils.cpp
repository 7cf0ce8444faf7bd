// The time of the last rewarded ad.
#include "game/ads/TkAdUtils.h"

#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "game/core/MyUtilsTime.h"
#include "game/player/GamePlayerPrefs.h"

void TkAdUtils::LogWatchRewardTime() {
    const double now = MyUtils::GetCurrentTimeInSeconds();
    GamePlayerPrefs::SetDouble(GamePlayerPrefs::PREF_WATCH_REWARD_TIME, now);
    GamePlayerPrefs::Save();
    engine::log::debug("watch reward time: {}", engine::formatGeneral(now));
}
