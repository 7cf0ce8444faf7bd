// The user-acquisition reporting: one install record per device and a record per store purchase go to the
// makers' own endpoint, and a loop on real time resends what was not accepted every 10 seconds, for the
// rest of the run. Requests are answered on the main thread on this object; while one for a record is
// unanswered no second one for it is sent, so a slow endpoint never receives the same record twice at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/core/SingletonObject.h"
#include "game/services/UANetwork.h"
#include "platform/attribution/Attribution.h"
#include "platform/http/HttpClient.h"

namespace engine {
class Scheduler;
}
struct PurchaseItemData;

namespace TessraGameUASDK {

class TessraGameUA : public SingletonObject<TessraGameUA> {
public:
    static constexpr const char* OBJECT_NAME = "TessraGameUA";
    // The game identifier start-up passes to InitSDK.
    static constexpr const char* GAME_ID = "tarn_velvet_opus";
    static constexpr const char* SOURCE_ADJUST = "Adjust";
    static constexpr const char* SOURCE_KOCHAVA = "Kochava";
    static constexpr const char* TEST_USER_ID = "test";
    // Seconds a request may take in all.
    static inline int32_t REQUEST_TIME_OUT = 30;

    std::string ua_game_id;
    std::string ua_token;  // a secret: never logged
    float m_IntervalCheckReSend = 10;

    TessraGameUA() = default;
    ~TessraGameUA() override;

    // The live instance, else a new persistent object "TessraGameUA". Needs an engine world.
    static TessraGameUA* getInstance() { return SingletonObject<TessraGameUA>::getInstance(OBJECT_NAME); }

    // Keeps both, runs a resend check at once and then every m_IntervalCheckReSend seconds of real time.
    // A second call replaces the first loop.
    void InitSDK(const std::string& gameId, const std::string& token);

    // Obtains the advertising id, then records the install.
    void RecordUA(const platform::AttributionRecord& attribution);
    void RecordUA(const nlohmann::ordered_json& attribution);  // the second source's map
    // Builds and stores the install record (replacing an earlier one), then runs a resend check.
    void RecordInstall(const std::string& advertisingId, const platform::AttributionRecord& attribution);
    // The second source: an object is required; anything else is logged and ignored.
    void RecordInstall(const std::string& advertisingId, const nlohmann::ordered_json& attribution);

    // Obtains the advertising id ("test" in test mode, without asking), then sends.
    void SendPurchase(const PurchaseItemData& purchase);
    void SendPurchase(const PurchaseItemData& purchase, const std::string& advertisingId);

    // Asks the attribution service for the advertising id; a failed query answers "". The answer comes on
    // the main thread, unless this object is gone by then.
    void CheckAdvertisingId(std::function<void(const std::string&)> callback);

    // One resend check: nothing offline or without an endpoint; else the stored install record unless it was
    // accepted, then the cached purchases.
    void CheckReSendMissingRequest();

    // Posts `body` to the endpoint's `path`. `key` names the record: while a request under a key is open, a
    // second is not sent and false is returned (an empty key is never held back). Without an endpoint the
    // callback hears failure at once. The callback runs on the main thread.
    bool Post(const std::string& path, std::string body, const std::string& key, UACallback callback);
    // True while a request under `key` is open.
    bool InFlight(const std::string& key) const { return inFlight_.count(key) > 0; }
    // Requests sent and not yet answered, held-back kinds and unkeyed ones alike.
    size_t OpenRequests() const { return openRequests_; }
    // The request address of `path`, the token masked when `forLog`.
    std::string RequestUrl(const std::string& path, bool forLog) const;

    // The in-flight keys of the two kinds of record.
    static std::string InstallKey();
    static std::string PurchaseKey(const std::string& transactionId);

protected:
    void awake() override;

private:
    struct Link {
        std::mutex mutex;
        engine::Scheduler* scheduler = nullptr;  // null once the object is gone
    };

    void ScheduleCheckReSendMissingRequest();
    void StoreGameUser(const UAGameUser& user);
    void WithAdvertisingId(bool testMode, std::function<void(const std::string&)> next);

    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    std::unique_ptr<platform::http::HttpClient> http_;
    std::set<std::string> inFlight_;
    size_t openRequests_ = 0;
};

}  // namespace TessraGameUASDK
