// The facade's calls for what only the game server holds: mail, gift codes, the endless rankings, the
// player's save (load and clear) and feedback; the country lookup and the routine starter for static code.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/BuildConfigs.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/OfflineRuleCalls.h"
#include "game/server/RequestRecords.h"
#include "game/server/RewardResponses.h"
#include "game/server/ServerResponses.h"
#include "game/services/GamePlayerPrefsCalls.h"

using namespace DataServices::API::Response;
using DataServices::APIV2::Response::V2_GetMailResponse;

namespace {

// These objects hook the two calls up when they are constructed, so code that knows just
// GamePlayerPrefsCalls can reach the mail requests without including this facade.
const UpCallInstall mailsRead(GamePlayerPrefsCalls::MailsRead, &APIHelper::ReadMail);
const UpCallInstall mailsDeleted(GamePlayerPrefsCalls::MailsDeleted, &APIHelper::DeleteMail);

// The answer handler of a call whose answer is only logged.
APIService::Callback<APIHelper::BaseResponse> logOnly(const char* call) {
    // The name is captured as a bare pointer and read when the answer arrives, so it must outlive
    // the request. The callers here pass string literals, which do.
    return [call](bool ok, int32_t code, const std::shared_ptr<APIHelper::BaseResponse>&) {
        SimpleLog::Log(call, ok, code);
    };
}

// Writes tables inside the caller's transaction and keeps their record-cache updates for Publish, so a
// transaction that fails leaves the caches as they were.
class StagedTables {
public:
    template <DBRecord T>
    void Replace(const RecordList<T>& rows) {
        // The file is written at once, inside the caller's open transaction, while the cache step
        // is merely queued. The step holds its own copy of the list, so it does not depend on the
        // caller's list living until Publish.
        DBService::getInstance().ReplaceItems(rows);
        publish_.push_back([rows] {
            DBHelper::memoryCache.ReplaceItems(rows);
            // The hook runs after the cache holds the new rows, and not at all for an emptied
            // table.
            if (!rows.empty()) DBWriteHooks<T>::AfterReplace(rows);
        });
    }
    template <DBRecord T>
    void Replace(const std::optional<RecordList<T>>& rows) {
        // A missing list counts as an empty one, so it clears the table instead of leaving it as
        // it is. A table that must survive a missing list needs a check before the call.
        Replace(rows.value_or(RecordList<T>{}));
    }
    // Call it once the transaction has returned. The steps run in the order of the Replace calls
    // and are not removed, so a second call would repeat them.
    void Publish() {
        for (const auto& step : publish_)
            step();
    }

private:
    std::vector<std::function<void()>> publish_;
};

template <class T>
void ownRows(std::optional<RecordList<T>>& rows, const std::string& owner) {
    // A missing list stays missing, so the caller can still tell it from an empty one. The rows
    // are changed in place, through the pointers the reply shares.
    if (!rows) return;
    for (const auto& row : *rows)
        if (row) row->playerUid = owner;
}

// The server's save replaces the player tables all together: the file in one transaction first, the
// caches once it has committed. A save without game data gets a new default one for its player. Every row
// belongs to the token's player, whatever its uploaded body names; a save of another player is not
// stored.
void storeSave(GearsData& save) {
    const std::string token = APIHelper::GetPlayerToken();
    // The player's id is the part of the token before the bar: "42|abc" gives "42". A token
    // without a bar is taken whole, and an empty token gives an empty owner, which the next check
    // refuses.
    const std::string owner = token.substr(0, token.find('|'));
    std::shared_ptr<DBPlayer> player = save.player;
    // Thrown before a row is changed or written, so a refused save leaves both the file and the
    // caches alone. The player must not be null here; LoadPlayerData checks that first.
    if (owner.empty() || player->getId() != owner)
        throw std::runtime_error("the save answered is not the token's player's");
    // This is the reply's own player, not a copy, so the callback of LoadPlayerData sees it
    // without the session token too.
    player->session_token.reset();
    std::shared_ptr<DBGameData> gameData = save.game_data;
    if (!gameData) gameData = DBGameData::NewGameData();
    gameData->playerUid = owner;
    ownRows(save.player_heros, owner);
    ownRows(save.equipment_items, owner);
    if (save.player_equipment) save.player_equipment->playerUid = owner;
    ownRows(save.player_upgrades, owner);
    ownRows(save.player_staminas, owner);
    // Runs ahead of the transaction, so an exception from it ends the store before any table has
    // been replaced.
    DBHelper::EnsureStoredGameDataReadable();
    StagedTables tables;
    DBService::getInstance().RunInTransaction([&] {
        tables.Replace(RecordList<DBPlayer>{player});
        tables.Replace(RecordList<DBGameData>{gameData});
        // An empty hero list would leave the player without a hero: the local ones stay.
        if (save.player_heros && !save.player_heros->empty()) tables.Replace(*save.player_heros);
        // Like the heroes, missing equipment leaves the local row in place. The three lists below
        // behave differently: a save without player_upgrades empties that table.
        if (save.player_equipment) tables.Replace(RecordList<DBPlayerEquipment>{save.player_equipment});
        tables.Replace(save.equipment_items);
        tables.Replace(save.player_upgrades);
        tables.Replace(save.player_staminas);
    });
    // Both cache updates wait until the transaction has returned. If it throws, neither line runs
    // and the caches still match the file.
    DBHelper::CacheStoredPlayerRows(player, gameData);
    tables.Publish();
}

}  // namespace

// The gate in front of the requests: null means the call cannot be sent, and the caller has to
// answer its own callback. The name serves the log alone.
APIService* APIHelper::Client(const char* call) {
    if (engine::World::current() == nullptr) {
        engine::log::warn("{}: not sent, no engine world runs the game-server client", call);
        return nullptr;
    }
    return APIService::getInstance();
}

// Turns an exception thrown by the store step into false, so a failed write does not escape into
// the reply handler. Something thrown that is not a std::exception still passes through.
bool APIHelper::StoredLocally(const char* call, const std::function<void()>& store) {
    try {
        store();
        return true;
    } catch (const std::exception& e) {
        engine::log::error("{}: the answer could not be stored, the local data is kept as it was: {}", call,
                           e.what());
        return false;
    }
}

// ---- mail ----

void APIHelper::GetMail(int32_t /*last_id*/, Callback<V2_GetMailResponse> callback) {
    APIService* api = Client("GetMail");
    if (!api) return AnswerNotSent(callback);
    api->V2_GetMail(GetPlayerToken(), [callback = std::move(callback)](
                                          bool ok, int32_t code, std::shared_ptr<V2_GetMailResponse> reply) {
        SimpleLog::Log("GetMail", ok, code);
        // An empty list is a valid answer with nothing to add, so the store step is skipped and
        // the callback gets the reply as it is.
        if (ok && reply && reply->data && !reply->data->empty()) {
            const RecordList<DBMail>& mails = *reply->data;
            StoreAnswer("GetMail", ok, code, reply, [&] { DBHelper::AddNewItems(mails); });
        }
        if (callback) callback(ok, code, std::move(reply));
    });
}

void APIHelper::ReadMail(const std::vector<int32_t>& mail_ids) {
    // Without a client the request is dropped: there is no callback to tell and nothing here sends
    // it later. ClaimMail and DeleteMail work the same way.
    if (APIService* api = Client("ReadMail"))
        api->V2_ReadMail(GetPlayerToken(), mail_ids, logOnly("ReadMail"));
}

void APIHelper::ClaimMail(int32_t mail_id) {
    if (APIService* api = Client("ClaimMail"))
        api->V2_ClaimMail(GetPlayerToken(), mail_id, logOnly("ClaimMail"));
}

void APIHelper::DeleteMail(const std::vector<int32_t>& mail_ids) {
    if (APIService* api = Client("DeleteMail"))
        api->V2_DeleteMail(GetPlayerToken(), mail_ids, logOnly("DeleteMail"));
}

// ---- gift codes and rankings ----

void APIHelper::RedeemGiftCode(const std::string& name_code, Callback<RedeemGiftCodeResponse> callback) {
    // The code is judged by the installed rule rather than by a request from here. With no rule
    // installed the caller still gets an answer, built by NoRule.
    if (!OfflineRuleCalls::RedeemGiftCode)
        return Answer(callback, OfflineRuleCalls::NoRule<RedeemGiftCodeResponse>("RedeemGiftCode"));
    OfflineRuleCalls::RedeemGiftCode.callIfAny(name_code, std::move(callback));
}

void APIHelper::GetTopEndless(const std::string& time_frame, Callback<GetTopEndlessResponse> callback) {
    APIService* api = Client("GetTopEndless");
    if (!api) return AnswerNotSent(callback);
    // The callback goes to the service as it is, so unlike GetMail this call logs no result of its
    // own.
    api->GetTopEndless(GetPlayerToken(), time_frame, std::move(callback));
}

void APIHelper::GetEndlessRank(const std::string& time_frame, Callback<GetRankEndlessResponse> callback) {
    APIService* api = Client("GetEndlessRank");
    if (!api) return AnswerNotSent(callback);
    api->GetRankEndless(GetPlayerToken(), time_frame, std::move(callback));
}

// ---- the player's save ----

void APIHelper::LoadPlayerData(Callback<LoadAllGearsResponse> callBack) {
    APIService* api = Client("LoadPlayerData");
    if (!api) return AnswerNotSent(callBack);
    api->V2_LoadPlayerData(
        GetPlayerToken(),
        [callBack = std::move(callBack)](bool ok, int32_t code, std::shared_ptr<LoadAllGearsResponse> reply) {
            SimpleLog::Log("LoadPlayerData", ok, code);
            if (ok && reply && reply->data && reply->data->player) {
                // A reference into the reply: storeSave sets owners and clears the session token
                // on these very rows before the callback receives them.
                GearsData& save = *reply->data;
                StoreAnswer("LoadPlayerData", ok, code, reply, [&] { storeSave(save); });
            }
            if (callBack) callBack(ok, code, std::move(reply));
        });
}

void APIHelper::ClearPlayerData(std::function<void(bool ok, int32_t errorCode)> callBack) {
    APIService* api = Client("ClearPlayerData");
    if (!api) {
        // This callback takes no reply, so AnswerNotSent is not used and the failure is given
        // directly, with -1 as its code.
        if (callBack) callBack(false, -1);
        return;
    }
    api->V2_ClearPlayerData(GetPlayerToken(),
                            [callBack = std::move(callBack)](bool ok, int32_t code,
                                                             const std::shared_ptr<LoadAllGearsResponse>&) {
                                SimpleLog::Log("ClearPlayerData", ok, code);
                                // Just the outcome is passed on. The local tables are not cleared
                                // here, so a caller that wants them emptied has to do that itself.
                                if (callBack) callBack(ok, code);
                            });
}

// ---- feedback and country ----

void APIHelper::SendFeedback(const std::string& content,
                             std::shared_ptr<DataServices::API::FeedbackData> data,
                             Callback<BaseResponse> callback) {
    const std::string token = GetPlayerToken();
    // With an empty token Client is not called at all, so its warning about a missing world is not
    // logged for a player who has not signed in.
    APIService* api = token.empty() ? nullptr : Client("SendFeedback");
    if (!api) return AnswerNotSent(callback);
    api->SendFeedback(
        token, content, std::move(data),
        [callback = std::move(callback)](bool ok, int32_t code, std::shared_ptr<BaseResponse> reply) {
            SimpleLog::Log("SendFeedback", ok, code);
            if (callback) callback(ok, code, std::move(reply));
        });
}

std::string APIHelper::API_GET_COUNTRY() {
    const std::shared_ptr<const BuildConfigs> settings = BuildConfigs::NullableInstance();
    // An empty address stands for missing build settings, and RequestCountry then sends nothing.
    return settings ? settings->CountryLookupUrl : std::string();
}

void APIHelper::RequestCountry(std::function<void(const std::string& countryCode)> callback) {
    const std::string address = API_GET_COUNTRY();
    APIService* api = address.empty() ? nullptr : Client("RequestCountry");
    if (!api) {
        if (callback) callback("");
        return;
    }
    api->SendPlainGet(
        address, [callback = std::move(callback)](const std::optional<platform::http::Response>& response) {
            // Stays empty on each failing path, so the callback gets "" for a lost request,
            // another status, a body that is not JSON or a missing member.
            std::string country;
            if (response && (response->status == 200 || response->status == 304)) {
                // The last argument turns parse exceptions off: a broken body gives a discarded
                // value, which is not an object and fails the next test. {"countryCode":"DE"}
                // gives "DE", while {"countryCode":49} gives an empty text.
                OrderedJson body = OrderedJson::parse(response->body, nullptr, false);
                if (body.is_object()) {
                    auto member = body.find("countryCode");
                    if (member != body.end() && member->is_string()) country = member->get<std::string>();
                }
            }
            if (callback) callback(country);
        });
}

engine::RoutineId APIHelper::StartCoroutine(engine::Task<void> routine) {
    APIService* api = Client("StartCoroutine");
    // Zero tells the caller that nothing was started. The routine was taken by value, so in that
    // case it is destroyed on return.
    return api ? api->startRoutine(std::move(routine)) : 0;
}
