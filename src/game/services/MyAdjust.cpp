// The attribution wrapper and the spending segments.
#include "game/services/MyAdjust.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/RuleRecords.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"
#include "game/services/UserProperty.h"
#include "platform/analytics/Analytics.h"

namespace {

// Each pair with a value, its text form, as both a callback and a partner parameter.
void addParameters(platform::AttributionEvent& event, const AnalyticsValues* data) {
    // A null map means no parameters, which lets LogPurchaseEvent pass its optional data straight
    // through.
    if (data == nullptr) return;
    for (const auto& [key, value] : *data) {
        if (value.IsMissing()) continue;
        const std::string text = value.Text();
        event.addCallbackParameter(key, text);
        event.addPartnerParameter(key, text);
    }
}

// Widens one part to 64 bits and gives 0 past the end, so a list of three entries yields 0 for
// indexes 3 and 4 instead of an out-of-range read.
int64_t secretPart(const std::vector<int32_t>& secrets, size_t index) {
    return index < secrets.size() ? int64_t{secrets[index]} : 0;
}

}  // namespace

// Completes the configuration, starts the service, and hands TkGameLog its forwarder last, so
// forwarded events reach trackEvent only after start has been called. Without build settings the
// start still goes ahead, with an empty key and no secret.
void MyAdjust::StartAdjust() {
    const auto build = BuildConfigs::NullableInstance();
    platform::AttributionConfig config(build ? build->AdjustKey : std::string(),
                                       platform::AttributionEnvironment::Production, true);
    config.setLogLevel(platform::AttributionLogLevel::Debug);
    config.setSendInBackground(true);
    config.setEventBufferingEnabled(true);
    config.setDelayStart(START_DELAY_SECONDS);
    // Part of the configuration, so the callback is already in place when start is called.
    config.setAttributionChangedDelegate(AttributionChangedCallback, RECEIVER_NAME);
    if (build) {
        const std::vector<int32_t>& s = build->AdjustSecrets;
        config.setAppSecret(secretPart(s, 0), secretPart(s, 1), secretPart(s, 2), secretPart(s, 3),
                            secretPart(s, 4));
    }
    platform::attribution().start(config);
    // The lambda picks the three-argument LogEvent: the tester flag and token travel with the
    // event and are not looked up again.
    TkGameLog::SetAttributionForwarder(
        [](const std::string& name, const AnalyticsValues& data,
           const TkGameLog::AttributionEvent& attribution) { LogEvent(name, data, attribution); });
}

void MyAdjust::LogEvent(const std::string& eventName, const AnalyticsValues& data,
                        const TkGameLog::AttributionEvent& attribution) {
    if (attribution.isTester || !Constants::ENABLE_ADJUST) return;
    // An event without a token ends here silently, because this test stands before the log line.
    if (attribution.token.empty()) return;
    // The token is a build setting: the line names the event only.
    if (Constants::SHOW_LOG) SimpleLog::Log("Adjust log event: " + eventName);
    platform::AttributionEvent event(attribution.token);
    addParameters(event, &data);
    platform::attribution().trackEvent(event);
}

// Gathers the tester flag and token, then leaves the sending and the ENABLE_ADJUST check to the
// overload above. For a tester the lookup is skipped and the token stays empty; that overload
// tests isTester first.
void MyAdjust::LogEvent(const std::string& eventName, const AnalyticsValues& data) {
    TkGameLog::AttributionEvent attribution;
    attribution.isTester = TrackingCalls::PlayerIsTester.callOr(false);
    if (!attribution.isTester) attribution.token = TkGameLogCode::GetAdjustToken(eventName);
    LogEvent(eventName, data, attribution);
}

// Stands apart from LogEvent because a purchase can add revenue to the event. It applies the same
// tester, switch and token conditions, and data may be null.
void MyAdjust::LogPurchaseEvent(const std::string& eventName, const AnalyticsValues* data,
                                const PurchaseItemData* purchase) {
    if (purchase == nullptr || !Constants::ENABLE_ADJUST) return;
    if (TrackingCalls::PlayerIsTester.callOr(false)) return;
    const std::string token = TkGameLogCode::GetAdjustToken(eventName);
    if (token.empty()) return;
    engine::log::debug("IAP: Adjust log purchase event: {}", eventName);
    platform::AttributionEvent event(token);
    addParameters(event, data);
    // With an empty iap_id the event is still tracked, but without price, currency or transaction
    // id.
    if (!purchase->iap_id.empty()) {
        event.setRevenue(purchase->price, purchase->isoCode);
        event.setTransactionId(purchase->transactionId);
    }
    platform::attribution().trackEvent(event);
}

// Ad revenue has its own report type that names its source, so no event token is looked up here.
void MyAdjust::LogAdRevenue(double revenue, const std::string& currency, const std::string& networkName,
                            const std::string& adUnitId, const std::string& placement) {
    platform::AttributionAdRevenue adRevenue(AD_REVENUE_SOURCE);
    adRevenue.setRevenue(revenue, currency);
    adRevenue.setAdRevenueNetwork(networkName);
    adRevenue.setAdRevenueUnit(adUnitId);
    adRevenue.setAdRevenuePlacement(placement);
    platform::attribution().trackAdRevenue(adRevenue);
}

// Logs two events with one shared set of parameters, then sets the user properties one by one. An
// absent attribution sends nothing to analytics.
void MyAdjust::AttributionChangedCallback(const std::optional<platform::AttributionRecord>& attribution) {
    if (Constants::SHOW_LOG) SimpleLog::Log("Adjust: Attribution changed!");
    if (!attribution) return;
    const AnalyticsParams details = CampaignDetails(*attribution);
    TkGameLog::LogEvent(platform::AnalyticsNames::EventCampaignDetails, details);
    TkGameLog::LogEvent(platform::AnalyticsNames::EventAppOpen, details);
    for (const auto& [key, value] : AttributionProperties(*attribution))
        TkGameLog::SetFirebaseUserProperty(key, value);
}

// The tracker name goes to medium and the network to source. All five keys are present whatever
// the record holds: with a network but no campaign, source has the network and campaign is "".
AnalyticsParams MyAdjust::CampaignDetails(const platform::AttributionRecord& a) {
    using Names = platform::AnalyticsNames;
    return AnalyticsParams{{Names::ParameterMedium, a.trackerName.value_or("")},
                           {Names::ParameterSource, a.network.value_or("")},
                           {Names::ParameterCampaign, a.campaign.value_or("")},
                           {Names::ParameterGroupId, a.adgroup.value_or("")},
                           {Names::ParameterCreativeName, a.creative.value_or("")}};
}

// Uses the same record fields as CampaignDetails except the tracker name. A missing field still
// yields its pair, so one callback sets all four properties.
std::vector<std::pair<std::string, std::string>> MyAdjust::AttributionProperties(
    const platform::AttributionRecord& a) {
    return {{UserProperty::NETWORK, a.network.value_or("")},
            {UserProperty::CAMPAIGN, a.campaign.value_or("")},
            {UserProperty::ADGROUP, a.adgroup.value_or("")},
            {UserProperty::CREATIVE, a.creative.value_or("")}};
}

// Tests run from the strongest segment down and the first match wins, so one purchase outranks any
// number of ads. A player without loaded data counts as Free.
MonetizationUserSegment MonetizationManager::GetMonetizationUserSegment() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return MonetizationUserSegment::Free;
    const auto& data = gameData->data;
    if (!data) return MonetizationUserSegment::Free;
    if (data->purchase_count > 0) return MonetizationUserSegment::IAP;
    // Either threshold is enough: 15 ads with no ruby spent, or 500 ruby with no ads, both give
    // PreIAP.
    if (data->ad_watched >= 15 || data->ruby_spent >= 500) return MonetizationUserSegment::PreIAP;
    // Reached with at most 14 ads, so Ads covers 3 to 14; 2 ads are still Free.
    if (data->ad_watched > 2) return MonetizationUserSegment::Ads;
    return MonetizationUserSegment::Free;
}

// Works the segment out anew on each call, so the answer can change right after a purchase or an
// ad. Without game data it is false.
bool MonetizationManager::ShouldSpendRuby() {
    const MonetizationUserSegment segment = GetMonetizationUserSegment();
    return segment == MonetizationUserSegment::PreIAP || segment == MonetizationUserSegment::IAP;
}
