// The user-acquisition requests, reply parsing and the unsent-purchase cache.
#include "game/services/UANetwork.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/storage/Preferences.h"
#include "game/core/SimpleLog.h"
#include "game/database/Guid.h"
#include "game/services/TessraGameUA.h"
#include "game/services/TessraUtils.h"
#include "game/services/UAConstants.h"

namespace TessraGameUASDK {

namespace {

using Json = nlohmann::ordered_json;

// Sends install and purchase records to the user-acquisition endpoint, judges the replies and
// keeps failed purchases in the preferences for another try. SendPurchase posts a record; its
// callback then either removes the transaction from the cache or adds it. The cache has two parts
// that must stay in step: one JSON list of ids, and one record stored under each id.
// CheckReSendPurchase loads those records and puts each through SendPurchase again, so a retry
// ends in the same add or remove. Changes to the cache are followed by a save.
std::string dumpCompactJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A member of the reply as log text: a text as it is, anything else in its JSON form.
std::string replyText(const Json& reply, const char* name) {
    const auto at = reply.find(name);
    if (at == reply.end()) return {};
    // Dumping a text would put quotes round it, so it is taken as it is: "busy" logs as busy,
    // while a number 12 falls through and logs as 12.
    if (at->is_string()) return at->get<std::string>();
    return dumpCompactJson(*at);
}

// Replaces the whole stored list but does not save it; the callers finish with savePreferences
// once the record has been changed too.
void storeIdList(const std::vector<std::string>& ids) {
    engine::preferences().SetString(UANetwork::IAP_DATA_NEED_SEND, dumpCompactJson(Json(ids)));
}

void savePreferences() {
    // Cached purchases must outlive a crash of the run; a failed save stays pending and is tried again.
    engine::preferences().Save();
}

}  // namespace

// All or nothing: one entry that is not a text rejects the entire list. Because an absent list
// reads as "[]", an empty result means nothing is cached, while no result means the stored text is
// unreadable. Callers treat the two differently.
std::optional<std::vector<std::string>> UANetwork::ReadIdList() {
    const std::string text = engine::preferences().GetString(IAP_DATA_NEED_SEND, "[]");
    try {
        const Json list = Json::parse(text);
        // This throw and the one below are caught in this same function, so wrong shapes and parse
        // errors share one log line and one result.
        if (!list.is_array()) throw std::runtime_error("not a JSON array");
        std::vector<std::string> ids;
        for (const Json& id : list) {
            if (!id.is_string()) throw std::runtime_error("an entry is not a text");
            ids.push_back(id.get<std::string>());
        }
        return ids;
    } catch (const std::exception& error) {
        SimpleLog::LogError(std::string("UASDK: the list of unsent purchases does not read: ") +
                            error.what());
        return std::nullopt;
    }
}

void UANetwork::SendGameUser(UACallback callback) {
    auto& prefs = engine::preferences();
    // An install record that was already accepted ends the call here, without calling the
    // callback.
    if (prefs.GetInt(UAConstants::UA_SENT_TO_SERVER) >= 1) return;
    const std::string user = prefs.GetString(UAConstants::UA_SAVED_GAME_USER);
    if (user.empty()) {
        if (callback) callback(false, std::string());
        return;
    }
    DoAddGameUser(user, [callback = std::move(callback)](bool ok, const std::string& text) {
        if (ok) {
            // The mark is set and saved before the callback runs, so a callback that reads the
            // preference already finds 1, and a later run does not send the install again.
            engine::preferences().SetInt(UAConstants::UA_SENT_TO_SERVER, 1);
            savePreferences();
        }
        if (callback) callback(ok, text);
    });
}

void UANetwork::SendPurchase(const UAPurchaseData& data) {
    // The record is captured by value because the reply can arrive after the caller's object is
    // gone, as with the loop variable in CheckReSendPurchase.
    DoAddPurchase(data, [data](bool ok, const std::string&) {
        SimpleLog::Log("Send purchase", data.iapId, ok ? "success" : "failed");
        if (ok) {
            RemoveTransactionFromCache(data.transactionId);
        } else {
            // After a failed retry the id is already listed, so the list stays as it is and only
            // the record is written again.
            AddTransactionToCache(data);
        }
    });
}

void UANetwork::CheckReSendPurchase() {
    // The loop runs over a separate vector of loaded records, so callbacks that add to or remove
    // from the cache meanwhile do not disturb it.
    for (const UAPurchaseData& data : LoadListCachedIAP())
        SendPurchase(data);
}

void UANetwork::AddTransactionToCache(const UAPurchaseData& data) {
    const std::string& id = data.transactionId;
    if (id.empty()) {
        // The record would be stored under an empty key that no list entry can name.
        SimpleLog::LogError("UASDK: a purchase without a transaction id is not cached");
        return;
    }
    // An unreadable list counts as empty here, and the list stored below then takes its place.
    // RemoveTransactionFromCache, by contrast, leaves an unreadable list alone.
    std::vector<std::string> ids = ReadIdList().value_or(std::vector<std::string>{});
    SimpleLog::Log("Add transID to cache:" + id + " - Data:" + dumpCompactJson(Json(ids)));
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        SimpleLog::Log("TransID is existed:" + id);
    } else {
        ids.push_back(id);
        storeIdList(ids);
    }
    // The record is written even when the id was already listed, so the newest data for a
    // transaction wins. One save then covers both list and record.
    engine::preferences().SetString(id, data.ToJson());
    savePreferences();
}

void UANetwork::RemoveTransactionFromCache(const std::string& transactionId) {
    if (transactionId.empty()) return;
    auto& prefs = engine::preferences();
    // The record goes first and does not depend on the list, so it is deleted even when the list
    // cannot be read.
    prefs.DeleteKey(transactionId);
    const std::optional<std::vector<std::string>> ids = ReadIdList();
    if (ids) {
        SimpleLog::Log("Remove transID from cache:" + transactionId +
                       " - Data:" + dumpCompactJson(Json(*ids)));
        std::vector<std::string> kept;
        for (const std::string& id : *ids) {
            if (id == transactionId) {
                SimpleLog::Log("Remove transID from cache:" + transactionId + " - Success");
            } else {
                kept.push_back(id);
            }
        }
        // The list is rewritten only if something was dropped. Duplicates go together: removing A
        // from [A, B, A] keeps [B], and 1 differs from 3, so the list is stored.
        if (kept.size() != ids->size()) storeIdList(kept);
    }
    savePreferences();
}

std::vector<UAPurchaseData> UANetwork::LoadListCachedIAP() {
    std::vector<UAPurchaseData> records;
    const std::optional<std::vector<std::string>> ids = ReadIdList();
    if (!ids) return records;
    for (const std::string& id : *ids) {
        const std::string text = engine::preferences().GetString(id);
        if (text.empty()) {
            // Removing rewrites the stored list while this loop walks its own copy, so the
            // iteration stays valid.
            RemoveTransactionFromCache(id);
            continue;
        }
        // The try block sits inside the loop so that one unreadable record does not keep the
        // others from loading. A record text of null gives no record and no error, and its id
        // stays listed.
        try {
            if (std::optional<UAPurchaseData> record = UAPurchaseData::FromJson(text))
                records.push_back(std::move(*record));
        } catch (const std::exception& error) {
            SimpleLog::LogError("UASDK: the cached purchase " + id + " does not read: " + error.what());
        }
    }
    return records;
}

void UANetwork::TestSend() {
    UAGameUser user;
    user.gameId = "quillmere";
    user.userId = "6f1c2b7e-93a4-4d0b-8e15-2c7a9d40b3f8";
    user.network = "Organic";
    user.platform = TessraUtils::GetCurrentRuntimePlatform();
    user.source = TessraGameUA::SOURCE_ADJUST;
    user.rawData = "{}";
    TessraGameUA::getInstance()->Post(
        PATH_USER_ACQUISITION, user.ToJson(), std::string(), [](bool ok, const std::string& text) {
            if (!ok) {
                SimpleLog::Log("Test send failed");
                return;
            }
            // With exceptions turned off, text that is not JSON becomes a discarded value. That is
            // not an object, so the member lookup is skipped and nothing is logged.
            const Json reply = Json::parse(text, nullptr, false);
            const auto success = reply.is_object() ? reply.find("success") : reply.end();
            if (success != reply.end() && *success == 1) SimpleLog::Log("Test send ok");
        });
}

// Takes the normal purchase path, so a failed test send lands in the cache and is retried by
// CheckReSendPurchase like any other purchase.
void UANetwork::TestSendIAP() {
    UAPurchaseData data;
    data.transactionId = Guid::NewGuidText();
    SendPurchase(data);
}

void UANetwork::DoAddGameUser(const std::string& body, UACallback callback) {
    TessraGameUA::getInstance()->Post(PATH_USER_ACQUISITION, body, TessraGameUA::InstallKey(),
                                      std::move(callback));
}

void UANetwork::DoAddPurchase(const UAPurchaseData& data, UACallback callback) {
    TessraGameUA::getInstance()->Post(PATH_IAP, data.ToJson(), TessraGameUA::PurchaseKey(data.transactionId),
                                      std::move(callback));
}

std::pair<bool, std::string> UANetwork::ParseServerCallback(const std::string& logUrl,
                                                            const std::string& sent,
                                                            const platform::http::Result& result) {
    const bool answered = result.response.has_value();
    // Status 0 stands for no response at all, so the error line can tell a failed connection from
    // an HTTP error such as 404.
    const int32_t status = answered ? result.response->status : 0;
    if (!answered || status < 200 || status >= 300) {
        const std::string reason = answered
                                       ? "HTTP " + std::to_string(status)
                                       : std::string(platform::http::failureName(result.failure)) +
                                             (result.reason.empty() ? std::string() : " " + result.reason);
        SimpleLog::LogError("UATool_API: Network error - URL: " + logUrl + " DataSend: " + sent +
                            " ErrorCode:" + std::to_string(status) + " ErrorMsg: " + reason);
        return {false, std::string()};
    }
    const std::string& text = result.response->body;
    SimpleLog::Log("UASDK Purchase: " + text);
    try {
        const Json reply = Json::parse(text);
        const auto at = reply.is_object() ? reply.find("status") : reply.end();
        // The type check matters because a JSON 1.0 would compare equal to 1; only an integer 1 is
        // accepted, not 1.0, "1" or true.
        if (at != reply.end() && at->is_number_integer() && *at == 1) return {true, text};
        SimpleLog::LogError("UATool_API: Server error - URL: " + logUrl + " - error_code: " +
                            (reply.is_object() ? replyText(reply, "error_code") : std::string()) +
                            " - Msg: " + (reply.is_object() ? replyText(reply, "msg") : std::string()));
    } catch (const std::exception& error) {
        SimpleLog::LogError("UATool_API: Data exception - URL: " + logUrl + " - Data: " + text +
                            " - Exception: " + error.what());
    }
    // Reached when the server refused or the body did not parse. The body is handed back so that
    // the caller can look into it: a 200 reply with status 2 gives false plus its text, while a
    // 404 gives false and an empty text.
    return {false, text};
}

}  // namespace TessraGameUASDK
