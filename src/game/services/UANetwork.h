// The user-acquisition endpoint's requests and replies, and the cache of purchases not yet accepted: their
// transaction ids listed in one preference, each record stored under its own id until a send succeeds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/UARecords.h"
#include "platform/http/HttpClient.h"

namespace TessraGameUASDK {

// (success, the reply's text; empty after a network or HTTP error).
using UACallback = std::function<void(bool, const std::string&)>;

class UANetwork {
public:
    static constexpr const char* PATH_USER_ACQUISITION = "user-acquisition";
    static constexpr const char* PATH_IAP = "iap";
    // The JSON array of the transaction ids of unsent purchases; absent reads as "[]".
    static constexpr const char* IAP_DATA_NEED_SEND = "iap_data_need_send";

    // Sends the stored install record unless it was accepted already ("ua_sent_to_server" 1 or more); marks
    // it accepted on success. `callback` (optional) hears the outcome; no record stored: failure at once.
    static void SendGameUser(UACallback callback = {});
    // Sends one purchase record; caches it on failure, removes it from the cache on success.
    static void SendPurchase(const UAPurchaseData& data);
    // Sends every cached purchase again, in list order.
    static void CheckReSendPurchase();

    static void AddTransactionToCache(const UAPurchaseData& data);
    static void RemoveTransactionFromCache(const std::string& transactionId);
    // The cached records in list order. An id whose record is gone is dropped from the list; an id whose
    // record does not read is logged and skipped (it stays listed); an unreadable list gives nothing.
    static std::vector<UAPurchaseData> LoadListCachedIAP();

    // Posts a fixed sample install record and logs whether the endpoint took it. No caller.
    static void TestSend();
    // Sends a purchase record whose only field set is a new random transaction id. No caller.
    static void TestSendIAP();

    // The install and purchase requests.
    static void DoAddGameUser(const std::string& body, UACallback callback);
    static void DoAddPurchase(const UAPurchaseData& data, UACallback callback);

    // What a finished request means: (success, reply text). `logUrl` is the request's address with the
    // token masked and `sent` its body, both for the log lines. Success is a 2xx reply whose JSON has the
    // integer "status" 1.
    static std::pair<bool, std::string> ParseServerCallback(const std::string& logUrl,
                                                            const std::string& sent,
                                                            const platform::http::Result& result);

    // The cached ids; none (and one error line) when the stored list is not a JSON array of texts.
    static std::optional<std::vector<std::string>> ReadIdList();
};

}  // namespace TessraGameUASDK
