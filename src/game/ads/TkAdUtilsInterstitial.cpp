// Interstitials: their pacing after the last closed ad, and the every-Nth-win rule of the end-game one.
#include <optional>
#include <utility>

#include "game/ads/AdMediationMgr.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/MyUtilsTime.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/services/UserSegmentUtils.h"

namespace {

constexpr const char* kEndGameWinCount = "endGameWinCount";

bool pacingAllows() {
    const std::optional<SegmentConfig> config = UserSegmentUtils::GetUserSegmentCongfig();
    const int32_t pause = config ? config->time_inter_close : SegmentConfig{}.time_inter_close;
    const double lastClose = GamePlayerPrefs::GetDouble(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME, 0.0);
    return MyUtils::GetCurrentTimeInSeconds() - lastClose >= static_cast<double>(pause);
}

}  // namespace

void TkAdUtils::ShowInterstitial(const std::string& place, std::function<void(bool)> onFinish) {
    if (CheckRemoveAds() || !pacingAllows()) {
        if (onFinish) onFinish(false);
        return;
    }
    LogIntersFinish(0);
    const bool shown = AdMediationMgr::ShowMdInterstitial(place, [onFinish] {
        LogIntersCloseTime();
        LogIntersFinish(1);
        if (onFinish) onFinish(true);
    });
    if (shown) return;
    LogIntersFinish(1);
    if (onFinish) onFinish(false);
}

bool TkAdUtils::CheckShowAdEndGameWin() {
    const int32_t count = GamePlayerPrefs::GetInt(kEndGameWinCount, 0) + 1;
    GamePlayerPrefs::SetInt(kEndGameWinCount, count);
    const int32_t every = UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::end_game);
    return every >= 1 && count % every == 0;
}
