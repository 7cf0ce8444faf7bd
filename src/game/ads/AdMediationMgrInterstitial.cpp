// Showing an interstitial through the ad mediation service.
#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/AdMediationMgr.h"
#include "platform/ads/AdMediation.h"

// Shows a ready interstitial and posts onClosed to the main thread when the service calls back; if
// none is shown, it asks for a reload and returns false without calling onClosed itself.
bool AdMediationMgr::ShowMdInterstitial(const std::string& placement, std::function<void()> onClosed) {
    platform::AdMediation& mediation = platform::adMediation();
    if (mediation.interstitialReady()) {
        // Taken now, on the caller's thread, because the callback may run on another one.
        engine::Scheduler* mainThread = &engine::Scheduler::current();
        const bool shown = mediation.showInterstitial(placement, [mainThread, onClosed] {
            mainThread->postToMainThread([onClosed] {
                if (onClosed) onClosed();
            });
        });
        if (shown) return true;
        engine::log::warn("Interstitial \"{}\" could not be shown", placement);
    }
    CheckReloadInterstitial();
    return false;
}
