// The game's wrapper of the attribution service: its start, the few game events it receives with their
// tokens, store purchases with their revenue, ad revenue, and the attribution-changed callback that passes
// the campaign details on to analytics. Holds no state; the token and secret come from the build settings.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/TkGameLog.h"
#include "platform/attribution/Attribution.h"

struct PurchaseItemData;

class MyAdjust {
public:
    static constexpr const char* RECEIVER_NAME = "Adjust";
    static constexpr const char* AD_REVENUE_SOURCE = "applovin_max_sdk";
    static constexpr double START_DELAY_SECONDS = 3.5;

    // Once, at start-up; also installs the logger's forwarder for events logged with the attribution flag.
    static void StartAdjust();
    // The logger's send step, on its worker: the tester flag and the token were taken on the caller's thread.
    static void LogEvent(const std::string& eventName, const AnalyticsValues& data,
                         const TkGameLog::AttributionEvent& attribution);
    // The same with the tester check and the token taken here.
    static void LogEvent(const std::string& eventName, const AnalyticsValues& data);
    static void LogPurchaseEvent(const std::string& eventName, const AnalyticsValues* data,
                                 const PurchaseItemData* purchase);
    static void LogAdRevenue(double revenue, const std::string& currency, const std::string& networkName,
                             const std::string& adUnitId, const std::string& placement);
    static void AttributionChangedCallback(const std::optional<platform::AttributionRecord>& attribution);

    // The campaign-details parameters of an attribution, keyed by analytics' standard names; "" for a
    // missing field.
    static AnalyticsParams CampaignDetails(const platform::AttributionRecord& attribution);
    // The four user properties of an attribution, in the order they are set; "" for a missing field.
    static std::vector<std::pair<std::string, std::string>> AttributionProperties(
        const platform::AttributionRecord& attribution);
};

enum class MonetizationUserSegment { Free = 0, Ads = 1, PreIAP = 2, IAP = 3 };

class MonetizationManager {
public:
    static MonetizationUserSegment GetMonetizationUserSegment();
    static bool ShouldSpendRuby();
};
