// The ad mediation stand-in as game tests use it: the SDK started on the test's engine, and rewarded or
// interstitial ads ready with the outcomes of their next shows. The process reset puts it back.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/ads/AdMediationMgr.h"
#include "platform/ads/AdMediation.h"

namespace adtest {

using platform::AdFormat;
using platform::AdShowOutcome;

// Seconds for a rewarded ad's close to reach its caller: the next frame, then "irs_rv_wait" (0.3 s).
inline constexpr double kRewardedCloseSeconds = 0.4;

// Starts the ads (needs a current engine and the stored preferences) and answers the stand-in.
inline platform::ScriptedAdMediation& startAds() {
    AdMediationMgr::InitAds();
    return platform::adMediationStandIn();
}

// The next rewarded shows end watched (true) or closed early (false), in order; later ones are watched.
inline void queueRewarded(std::initializer_list<bool> watched) {
    platform::ScriptedAdMediation& sdk = platform::adMediationStandIn();
    sdk.setReady(AdFormat::Rewarded);
    for (const bool w : watched)
        sdk.queueShow(AdFormat::Rewarded, w ? AdShowOutcome::Watched : AdShowOutcome::ClosedEarly);
}

// The placements of the shows of a format, in order.
inline std::vector<std::string> shownPlacements(AdFormat format) {
    std::vector<std::string> placements;
    for (const auto& show : platform::adMediationStandIn().shows())
        if (show.format == format) placements.push_back(show.placement);
    return placements;
}

}  // namespace adtest
