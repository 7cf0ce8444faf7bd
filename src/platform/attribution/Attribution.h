// Attribution as its SDK offers it: configuration and start, tracked events with callback and partner
// parameters, revenue and a transaction id, ad revenue, the attribution-changed callback, the device's
// advertising-id query and the push token. Events and ad revenue may be tracked from any thread.
// The desktop build has no vendor: its stand-in records each call and logs it without its secrets; no
// attribution ever arrives unless a test delivers one, and the id query follows the scripted form (unscripted
// it answers at once with what the advertising-id stand-in holds).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "platform/scripted/ScriptedOperation.h"

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// How the install was attributed; a field the SDK did not give is none.
struct AttributionRecord {
    std::optional<std::string> trackerToken;
    std::optional<std::string> trackerName;
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> adid;
    std::optional<std::string> costType;
    std::optional<double> costAmount;
    std::optional<std::string> costCurrency;

    bool operator==(const AttributionRecord&) const = default;
};

// The app secret: its id and four info parts. A credential: never logged nor recorded by the stand-in.
struct AttributionAppSecret {
    int64_t secretId = 0;
    int64_t info1 = 0;
    int64_t info2 = 0;
    int64_t info3 = 0;
    int64_t info4 = 0;
};

// Called with the new attribution, or none when the SDK gave no record.
using AttributionChangedHandler = std::function<void(const std::optional<AttributionRecord>&)>;

struct AttributionConfig {
    std::string appToken;  // a credential
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    double delayStartSeconds = 0;
    std::string attributionReceiverName;
    AttributionChangedHandler attributionChanged;
    std::optional<AttributionAppSecret> appSecret;

    AttributionConfig(std::string token, AttributionEnvironment env, bool allowSuppress)
        : appToken(std::move(token)), environment(env), allowSuppressLogLevel(allowSuppress) {}
    void setLogLevel(AttributionLogLevel level) { logLevel = level; }
    void setSendInBackground(bool on) { sendInBackground = on; }
    void setEventBufferingEnabled(bool on) { eventBufferingEnabled = on; }
    void setDelayStart(double seconds) { delayStartSeconds = seconds; }
    void setAttributionChangedDelegate(AttributionChangedHandler handler, std::string receiverName) {
        attributionChanged = std::move(handler);
        attributionReceiverName = std::move(receiverName);
    }
    void setAppSecret(int64_t secretId, int64_t info1, int64_t info2, int64_t info3, int64_t info4) {
        appSecret = AttributionAppSecret{secretId, info1, info2, info3, info4};
    }
};

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionEvent {
    std::string token;  // the event's token
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
    std::optional<double> revenue;
    std::string currency;
    std::optional<std::string> transactionId;

    explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
    void addPartnerParameter(std::string key, std::string value) {
        partnerParameters.emplace_back(std::move(key), std::move(value));
    }
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void setTransactionId(std::string id) { transactionId = std::move(id); }
};

struct AttributionAdRevenue {
    std::string source;
    std::optional<double> revenue;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;

    explicit AttributionAdRevenue(std::string adSource) : source(std::move(adSource)) {}
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void setAdRevenueNetwork(std::string name) { network = std::move(name); }
    void setAdRevenueUnit(std::string id) { unit = std::move(id); }
    void setAdRevenuePlacement(std::string name) { placement = std::move(name); }
};

class Attribution {
public:
    virtual ~Attribution() = default;

    // Main thread.
    virtual void start(const AttributionConfig& config) = 0;
    // Any thread.
    virtual void trackEvent(const AttributionEvent& event) = 0;
    virtual void trackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
    // The device's advertising id; throws with the SDK's error text. Main thread.
    virtual engine::Task<std::string> getGoogleAdId() = 0;
    // Main thread; a credential of the push service, never logged.
    virtual void setPushToken(const std::string& token) = 0;
};

// What the stand-in kept of a start: the configuration without its token and secret.
struct AttributionStart {
    bool hasAppToken = false;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    double delayStartSeconds = 0;
    std::string attributionReceiverName;
    bool hasAttributionHandler = false;
    bool hasAppSecret = false;
};

// The desktop stand-in; the records are thread-safe.
class AttributionStandIn final : public Attribution {
public:
    void start(const AttributionConfig& config) override;
    void trackEvent(const AttributionEvent& event) override;
    void trackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    engine::Task<std::string> getGoogleAdId() override;
    void setPushToken(const std::string& token) override;

    // The id query: an id, an error text, or never.
    ScriptedOperation<std::string> adIdCall{"getGoogleAdId"};

    // As the SDK does when the attribution changes: calls the handler of the last start (none: nothing).
    // Main thread. False when no handler was registered.
    bool deliverAttribution(const std::optional<AttributionRecord>& attribution);

    std::vector<AttributionStart> starts() const;
    std::vector<AttributionEvent> events() const;
    std::vector<AttributionAdRevenue> adRevenues() const;
    // How often a push token was set (the token itself is not kept).
    int pushTokens() const;

    // Back to a fresh stand-in: not started, nothing scripted or recorded.
    void reset();

private:
    mutable std::mutex mutex_;
    std::vector<AttributionStart> starts_;
    AttributionChangedHandler handler_;
    std::vector<AttributionEvent> events_;
    std::vector<AttributionAdRevenue> adRevenues_;
    int pushTokens_ = 0;
};

// The service the game asks: by default the process-wide stand-in; installAttribution replaces it and
// installAttribution(nullptr) goes back to the stand-in.
Attribution& attribution();
AttributionStandIn& attributionStandIn();
void installAttribution(std::shared_ptr<Attribution> service);

}  // namespace platform
