// The user-acquisition manager: the resend loop, the record builders and the request core.
#include "game/services/TessraGameUA.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/records/RuleRecords.h"
#include "game/services/ServerSettings.h"
#include "game/services/TessraUtils.h"
#include "game/services/UAConstants.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/FormEncoding.h"

namespace TessraGameUASDK {

namespace {

// Scheduling and cancelling must use this same name, or a second InitSDK would leave two loops
// running.
constexpr const char* kResendLoopName = "ua_check_resend";

// Read afresh on each call, so a changed UA_SERVER counts from the next request. Trailing slashes
// go because RequestUrl puts its own "/" between base and path.
std::string endpointBase() {
    std::string base = ServerSettings::current().UA_SERVER;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// A field of the second source's map as text; none when it is absent or null.
std::optional<std::string> textOf(const nlohmann::ordered_json& map, const char* name) {
    const auto at = map.find(name);
    if (at == map.end() || at->is_null()) return std::nullopt;
    // A string is returned without JSON quotes. Anything else is written as compact JSON, so the
    // number 42 becomes "42".
    if (at->is_string()) return at->get<std::string>();
    return at->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string dumpCompact(const nlohmann::ordered_json& json) {
    // An indent of -1 keeps the text on one line. The replace handler swaps invalid UTF-8 for a
    // replacement character, where the default handler would throw and lose the record.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The callback is taken by value so that the coroutine owns it across the suspension; a reference
// could dangle by the time the id arrives.
engine::Task<void> askAdvertisingId(std::function<void(const std::string&)> callback) {
    std::string id;
    try {
        engine::Task<std::string> query = platform::attribution().getGoogleAdId();
        id = co_await query;
    } catch (const std::exception& error) {
        SimpleLog::LogError(std::string("UASDK: advertising id query failed: ") + error.what());
    }
    // Stands outside the try, so a failed query still answers with "" and an exception from the
    // callback is not logged as a query failure.
    callback(id);
}

}  // namespace

TessraGameUA::~TessraGameUA() {
    {
        // The lock is released before http_ is reset, because the completion handlers of open
        // requests take the same mutex.
        std::lock_guard lock(link_->mutex);
        link_->scheduler = nullptr;
    }
    // Requests still open complete as cancelled and answer no one.
    http_.reset();
}

void TessraGameUA::awake() {
    SingletonObject<TessraGameUA>::awake();
    // Post's completion handler drops replies while the scheduler is null, so this must run before
    // the first request is sent.
    std::lock_guard lock(link_->mutex);
    link_->scheduler = &engine::Scheduler::current();
}

std::string TessraGameUA::InstallKey() {
    // One fixed key for all install records: while one is being sent, Post holds back another,
    // even if its content is newer.
    return "install";
}

std::string TessraGameUA::PurchaseKey(const std::string& transactionId) {
    // The prefix keeps purchases apart from the install record: a transaction called "install"
    // gets the key "iap/install".
    return "iap/" + transactionId;
}

void TessraGameUA::InitSDK(const std::string& gameId, const std::string& token) {
    // Both are set before the check, since RequestUrl puts them into the query of any request the
    // check sends.
    ua_game_id = gameId;
    ua_token = token;
    CheckReSendMissingRequest();
    ScheduleCheckReSendMissingRequest();
}

void TessraGameUA::ScheduleCheckReSendMissingRequest() {
    cancelDelayed(kResendLoopName);
    const double interval = static_cast<double>(m_IntervalCheckReSend);
    // The first repeat waits a full interval because InitSDK has just run a check itself. The
    // interval is read here once, so a later change to m_IntervalCheckReSend needs the loop
    // scheduled again.
    callRepeating(
        interval, interval, engine::TimeKind::Real, [this] { CheckReSendMissingRequest(); }, kResendLoopName);
}

void TessraGameUA::CheckReSendMissingRequest() {
    if (!MyUtils::CheckInternet()) return;
    if (endpointBase().empty()) return;
    if (!engine::preferences().GetString(UAConstants::UA_SAVED_GAME_USER).empty()) UANetwork::SendGameUser();
    UANetwork::CheckReSendPurchase();
}

void TessraGameUA::CheckAdvertisingId(std::function<void(const std::string&)> callback) {
    if (!callback) return;
    // The alive check ties the answer to this object; callbacks such as those of RecordUA capture
    // this and must not run after it is gone.
    engine::spawn(askAdvertisingId(std::move(callback)), aliveCheck());
}

void TessraGameUA::WithAdvertisingId(bool testMode, std::function<void(const std::string&)> next) {
    // Test mode takes neither the stored id nor a query, and the test id is not written to the
    // preferences.
    const std::string stored = testMode ? std::string(TEST_USER_ID)
                                        : engine::preferences().GetString(UAConstants::UA_ADVERTISING_ID);
    if (!stored.empty()) {
        // With an id at hand, next runs before this method returns; otherwise it runs later, when
        // the query has answered. Callers must cope with both orders.
        next(stored);
        return;
    }
    CheckAdvertisingId([next = std::move(next)](const std::string& id) {
        // An empty id is not stored, so the next record asks again. The current record still goes
        // on with "", so a failed query does not lose it.
        if (!id.empty()) {
            engine::preferences().SetString(UAConstants::UA_ADVERTISING_ID, id);
            engine::preferences().Save();
        }
        next(id);
    });
}

void TessraGameUA::RecordUA(const platform::AttributionRecord& attribution) {
    // The attribution is captured by copy because the answer can come after the caller's object
    // has gone.
    WithAdvertisingId(false, [this, attribution](const std::string& id) { RecordInstall(id, attribution); });
}

void TessraGameUA::RecordUA(const nlohmann::ordered_json& attribution) {
    WithAdvertisingId(false, [this, attribution](const std::string& id) { RecordInstall(id, attribution); });
}

void TessraGameUA::RecordInstall(const std::string& advertisingId, const platform::AttributionRecord& a) {
    nlohmann::ordered_json raw = nlohmann::ordered_json::object();
    // Absent values are written as "", so the raw record has the same eleven keys in the same
    // order whatever the source filled in.
    raw["adid"] = a.adid.value_or("");
    raw["network"] = a.network.value_or("");
    raw["adgroup"] = a.adgroup.value_or("");
    raw["campaign"] = a.campaign.value_or("");
    raw["creative"] = a.creative.value_or("");
    raw["clickLabel"] = a.clickLabel.value_or("");
    raw["trackerName"] = a.trackerName.value_or("");
    raw["trackerToken"] = a.trackerToken.value_or("");
    raw["costType"] = a.costType.value_or("");
    // The cost is kept as text so that an absent amount ("") stays distinct from an amount of
    // zero.
    raw["costAmount"] = a.costAmount ? fmt::format("{}", *a.costAmount) : std::string();
    raw["costCurrency"] = a.costCurrency.value_or("");

    UAGameUser user;
    user.gameId = ua_game_id;
    user.network = a.network.value_or("");
    user.campaign = a.campaign.value_or("");
    user.adgroup = a.adgroup.value_or("");
    user.creative = a.creative.value_or("");
    user.userId = advertisingId;
    user.source = SOURCE_ADJUST;
    user.platform = TessraUtils::GetCurrentRuntimePlatform();
    user.rawData = dumpCompact(raw);
    StoreGameUser(user);
}

void TessraGameUA::RecordInstall(const std::string& advertisingId,
                                 const nlohmann::ordered_json& attribution) {
    if (!attribution.is_object()) {
        SimpleLog::LogError("UASDK: the attribution map is required");
        return;
    }
    UAGameUser user;
    user.gameId = ua_game_id;
    // Only an absent or null network_id falls back to the source name; an empty string is kept as
    // it is. This source sets no adgroup.
    user.network = textOf(attribution, "network_id").value_or(SOURCE_KOCHAVA);
    user.campaign = textOf(attribution, "campaign_id").value_or("");
    user.creative = textOf(attribution, "creative_id").value_or("");
    user.userId = advertisingId;
    user.source = SOURCE_KOCHAVA;
    user.platform = TessraUtils::GetCurrentRuntimePlatform();
    user.rawData = dumpCompact(attribution);
    StoreGameUser(user);
}

void TessraGameUA::StoreGameUser(const UAGameUser& user) {
    // There is one slot, so a newer record overwrites the older. It is saved before the check
    // tries to send, so a record that fails or is cut short by an exit is found again by the
    // resend loop.
    engine::preferences().SetString(UAConstants::UA_SAVED_GAME_USER, user.ToJson());
    engine::preferences().Save();
    CheckReSendMissingRequest();
}

void TessraGameUA::SendPurchase(const PurchaseItemData& purchase) {
    WithAdvertisingId(Constants::TEST_MODE,
                      [this, purchase](const std::string& id) { SendPurchase(purchase, id); });
}

void TessraGameUA::SendPurchase(const PurchaseItemData& purchase, const std::string& advertisingId) {
    UAPurchaseData data;
    data.userId = advertisingId;
    data.iapId = purchase.iap_id;
    data.receipt = purchase.receipt;
    data.price = UAPurchaseData::PriceText(purchase.price);
    data.isoCode = purchase.isoCode;
    data.transactionId = purchase.transactionId;
    UANetwork::SendPurchase(data);
}

std::string TessraGameUA::RequestUrl(const std::string& path, bool forLog) const {
    const platform::http::FormFields query{{"game_id", ua_game_id},
                                           {"token", forLog ? std::string("***") : ua_token},
                                           {"app_version", platform::deviceInfo().appVersion}};
    return endpointBase() + "/" + path + "?" + platform::http::formEncode(query);
}

bool TessraGameUA::Post(const std::string& path, std::string body, const std::string& key,
                        UACallback callback) {
    // A held-back request returns false without calling the callback, so a caller must not wait
    // for an answer in that case.
    if (!key.empty() && InFlight(key)) {
        SimpleLog::Log("UASDK: the last request of this record is still open: " + path);
        return false;
    }
    const std::string logUrl = RequestUrl(path, true);
    if (endpointBase().empty()) {
        SimpleLog::LogError("UATool_API: no endpoint address set - URL: " + logUrl);
        // True is returned although nothing was sent: it means the callback has had its answer.
        // The key is not registered, so the record can be tried again at once.
        if (callback) callback(false, std::string());
        return true;
    }
    // The client is made on the first request that has an endpoint and then kept, so later changes
    // to the CA file, connect time-out or reply cap do not reach it. The address and
    // REQUEST_TIME_OUT are read per request.
    if (!http_) {
        const ServerSettings& settings = ServerSettings::current();
        platform::http::ClientOptions options;
        options.caFile = settings.caFile;
        // Zero or negative settings count as one second.
        options.connectTimeout = std::chrono::seconds(std::max(1, settings.connectTimeoutSeconds));
        options.maxResponseBytes = settings.maxReplyBytes;
        http_ = platform::http::makeCurlHttpClient(std::move(options));
    }
    platform::http::Request request;
    request.method = platform::http::Method::Post;
    request.url = RequestUrl(path, false);
    request.headers.push_back({"Content-Type", "application/json"});
    // Copied, not moved: the answer below takes the original, which ParseServerCallback needs
    // beside the reply.
    request.body = body;
    request.timeout = std::chrono::seconds(std::max(1, REQUEST_TIME_OUT));
    if (!key.empty()) inFlight_.insert(key);
    ++openRequests_;

    // The completion handler shares ownership of the link, so it can still lock the mutex and see
    // the null scheduler after this object has gone. The captured this is used only once that
    // check has passed.
    std::shared_ptr<Link> link = link_;
    auto answer = [this, key, logUrl, sent = std::move(body),
                   callback = std::move(callback)](const platform::http::Result& result) {
        // The key is released before the callback runs, so the callback may post the same record
        // again. Erasing an empty key does nothing. The callback comes last, after the members
        // have been updated.
        inFlight_.erase(key);
        --openRequests_;
        const auto [ok, text] = UANetwork::ParseServerCallback(logUrl, sent, result);
        if (callback) callback(ok, text);
    };
    http_->send(std::move(request), [link, answer = std::move(answer)](platform::http::Result result) {
        // Held across the post, so the destructor cannot clear the scheduler between the check and
        // its use. The members are left alone here; they belong to the main thread.
        std::lock_guard lock(link->mutex);
        if (link->scheduler == nullptr) return;
        link->scheduler->postToMainThread([link, answer, result = std::move(result)] {
            {
                // An object destroyed since the reply came answers no one.
                std::lock_guard mainLock(link->mutex);
                // The inner scope releases the mutex before the answer runs. The destructor locks
                // it too, so a callback that destroyed this object would otherwise deadlock.
                if (link->scheduler == nullptr) return;
            }
            answer(result);
        });
    });
    return true;
}

}  // namespace TessraGameUASDK
