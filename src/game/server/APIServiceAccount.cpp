// The account and player-data operations of APIService, with their replies' parsing.
#include "engine/tasks/CompletionSource.h"
#include "game/database/JsonForm.h"
#include "game/server/APIServiceRequests.h"
#include "game/server/AccountResponses.h"
#include "game/server/LoginData.h"
#include "game/server/RequestRecords.h"

namespace {

using namespace DataServices::API::Response;
using DataServices::APIV2::Request::CreatePlayerData;
using DataServices::APIV2::Response::V2_CheckNameResponse;
using DataServices::APIV2::Response::V2_CreatePlayerResponse;

}  // namespace

// The token travels only in the query here; no header of its own is passed. The version is written
// in decimal, so version 12 is sent as client_version=12. With the timeout argument left out,
// REQUEST_TIME_OUT applies.
void APIService::LoginDevice(const std::string& token, const std::string& config_set_name, int32_t version,
                             Callback<LoginResponse> callback) {
    FormFields query{
        {"token", token}, {"config_set_name", config_set_name}, {"client_version", std::to_string(version)}};
    SendBaseRequest<LoginResponse>(Url(API_LOGIN, query), std::move(callback));
}

// The token goes in the "token" header and the URL has no query, while LoginWithFirebaseFirst puts
// it in the query and passes no header. The two also use different paths, so their calls are not
// interchangeable although body and reply type are the same.
void APIService::LoginWithFirebase(const std::string& token, const LoginData& loginData,
                                   Callback<FBLoginResponse> callback) {
    SendBasePost<FBLoginResponse>(Url(API_LOGIN_WITH_FB), JsonForm::ToText(loginData), std::move(callback),
                                  TokenHeader(token));
}

void APIService::LoginWithFirebaseFirst(const std::string& token, const LoginData& loginData,
                                        Callback<FBLoginResponse> callback) {
    SendBasePost<FBLoginResponse>(Url(API_LOGIN_WITH_FB_FIRST, {{"token", token}}),
                                  JsonForm::ToText(loginData), std::move(callback));
}

void APIService::ChangeName(const std::string& token, const std::string& name,
                            Callback<ChangeNameResponse> callback) {
    // The callback is dropped uncalled, so a caller that waits for an answer has to check for an
    // empty name first. V2_CheckName has no such guard and sends an empty name as it is.
    if (name.empty()) return;
    SendBaseRequest<ChangeNameResponse>(Url(API_CHANGE_NAME, {{"token", token}, {"name", name}}),
                                        std::move(callback));
}

void APIService::UpdatePlayerData(const std::string& token, const OrderedMap<std::string, std::string>& data,
                                  Callback<UpdatePlayerDataResponse> callback) {
    // Starting from object() makes empty data serialize as {}; a default-constructed value would
    // give null.
    OrderedJson body = OrderedJson::object();
    // Every value is a string, so a number stays quoted: the pair gold, 5 becomes {"gold":"5"}.
    for (const auto& [key, value] : data)
        body[key] = value;
    // The arguments ask for compact text with non-ASCII characters left unescaped. The replace
    // handler turns invalid UTF-8 into U+FFFD, where the default handler would throw and no
    // request would go out.
    SendBasePost<UpdatePlayerDataResponse>(Url(API_UPDATE_PLAYER_DATA, {{"token", token}}),
                                           body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace),
                                           std::move(callback));
}

void APIService::V2_LoadPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback) {
    // The 0 only fills the timeout position so that the headers can follow, and it selects
    // REQUEST_TIME_OUT. The token is sent twice, in the query and in the header.
    SendBaseRequest<LoadAllGearsResponse>(Url(API_V2_LOAD_PLAYER_DATA, {{"token", token}}),
                                          std::move(callback), 0, TokenHeader(token));
}

// The token is taken by value so that the coroutine frame owns it; a reference could dangle once
// the caller's string is gone.
engine::Task<std::tuple<bool, int32_t, std::shared_ptr<LoadAllGearsResponse>>>
APIService::V2_LoadPlayerDataAsync(std::string token) {
    using Outcome = std::tuple<bool, int32_t, std::shared_ptr<LoadAllGearsResponse>>;
    // The reply's callback holds the only source: a reply that never comes resumes this task with
    // engine::AbandonedError.
    engine::CompletionSource<Outcome> answer;
    // The task must be taken before the next statement, which moves the source into the callback.
    engine::Task<Outcome> wait = answer.task();
    V2_LoadPlayerData(token, [answer = std::move(answer)](
                                 bool ok, int32_t code, std::shared_ptr<LoadAllGearsResponse> reply) mutable {
        // A failed request is still a result: without a response the awaiting code gets (false,
        // -1, null) and no exception, so it has to test the first value before using the reply.
        answer.setResult(Outcome{ok, code, std::move(reply)});
    });
    co_return co_await wait;
}

void APIService::V2_ClearPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback) {
    // The body is empty: the token, in query and header, is all that identifies the player. The
    // reply has the same type as that of V2_LoadPlayerData.
    SendBasePost<LoadAllGearsResponse>(Url(API_V2_CLEAR_PLAYER_DATA, {{"token", token}}), "",
                                       std::move(callback), TokenHeader(token));
}

void APIService::V2_CheckName(const std::string& token, const std::string& name,
                              Callback<V2_CheckNameResponse> callback) {
    SendBaseRequest<V2_CheckNameResponse>(Url(API_V2_CHECK_NAME, {{"token", token}, {"name", name}}),
                                          std::move(callback), 0, TokenHeader(token));
}

void APIService::V2_CreatePlayer(const CreatePlayerData& data, Callback<V2_CreatePlayerResponse> callback) {
    // The URL has no query and no own headers are passed; the record's JSON is the only thing this
    // function adds to the request.
    SendBasePost<V2_CreatePlayerResponse>(Url(API_V2_CREATE_PLAYER), JsonForm::ToText(data),
                                          std::move(callback));
}
