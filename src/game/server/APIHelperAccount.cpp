// The facade's account calls: the device login, the social sign-ins and the name change. Their replies
// carry the player token, so only ok and the code are ever logged.
#include <memory>
#include <utility>

#include "engine/tasks/CompletionSource.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/OfflineRuleCalls.h"
#include "game/server/RequestRecords.h"

using DataServices::API::Response::ChangeNameResponse;
using DataServices::API::Response::FBLoginResponse;
using DataServices::API::Response::LoginResponse;
using SignInData = ExternalModules::LoginManager::LoginData;

namespace {

using SignIn = void (APIService::*)(const std::string&, const SignInData&,
                                    APIService::Callback<FBLoginResponse>);

void signIn(SignIn call, const char* name, const SignInData& data,
            APIHelper::Callback<FBLoginResponse> callBack) {
    APIService* api = APIHelper::Client(name);
    if (!api) return APIHelper::AnswerNotSent(callBack);
    (api->*call)(APIHelper::GetPlayerToken(), data,
                 [name, callBack = std::move(callBack)](bool ok, int32_t code,
                                                        std::shared_ptr<FBLoginResponse> reply) {
                     SimpleLog::Log(name, ok, code);
                     if (callBack) callBack(ok, code, std::move(reply));
                 });
}

// The awaiting caller gets the reply only; a failure without one completes with none.
engine::Task<std::shared_ptr<FBLoginResponse>> signInAsync(SignIn call, const char* name, SignInData data) {
    // The reply's callback holds the only source: a reply that never comes resumes this task with
    // engine::AbandonedError.
    engine::CompletionSource<std::shared_ptr<FBLoginResponse>> answer;
    engine::Task<std::shared_ptr<FBLoginResponse>> wait = answer.task();
    signIn(call, name, data,
           [answer = std::move(answer)](bool, int32_t, std::shared_ptr<FBLoginResponse> reply) mutable {
               answer.setResult(std::move(reply));
           });
    co_return co_await wait;
}

}  // namespace

void APIHelper::LoginDevice(Callback<LoginResponse> onFinish) {
    APIService* api = Client("LoginDevice");
    if (!api) return AnswerNotSent(onFinish);
    api->LoginDevice(
        GetPlayerToken(), CONFIG_SET_NAME, Constants::CONFIG_VERSION,
        [onFinish = std::move(onFinish)](bool ok, int32_t code, std::shared_ptr<LoginResponse> reply) {
            if (ok && reply && reply->data && reply->data->player) {
                std::shared_ptr<DBPlayer> player = reply->data->player;
                StoreAnswer("LoginDevice", ok, code, reply, [&] { DBHelper::SavePlayer(player); });
                // A renewed token of the same player replaces the one nearing its end.
                const std::string renewed = reply->data->token.value_or("");
                const std::string current = GetPlayerToken();
                if (!renewed.empty() && renewed != current &&
                    renewed.substr(0, renewed.find('|')) == current.substr(0, current.find('|')))
                    SetPlayerToken(renewed);
            }
            if (onFinish) onFinish(ok, code, std::move(reply));
        });
}

void APIHelper::LoginWithFirebase(const SignInData& data, Callback<FBLoginResponse> callBack) {
    signIn(&APIService::LoginWithFirebase, "LoginWithFirebase", data, std::move(callBack));
}

void APIHelper::LoginWithFirebaseFirst(const SignInData& data, Callback<FBLoginResponse> callBack) {
    signIn(&APIService::LoginWithFirebaseFirst, "LoginWithFirebaseFirst", data, std::move(callBack));
}

engine::Task<std::shared_ptr<FBLoginResponse>> APIHelper::LoginWithFirebaseAsync(SignInData data) {
    return signInAsync(&APIService::LoginWithFirebase, "LoginWithFirebase", std::move(data));
}

engine::Task<std::shared_ptr<FBLoginResponse>> APIHelper::LoginWithFirebaseFirstAsync(SignInData data) {
    return signInAsync(&APIService::LoginWithFirebaseFirst, "LoginWithFirebaseFirst", std::move(data));
}

void APIHelper::ChangeName(const std::string& name, Callback<ChangeNameResponse> callback) {
    const std::string token = GetPlayerToken();
    // Like every other answer of the name change, this one carries a reply.
    if (token.empty()) {
        auto refused = std::make_shared<ChangeNameResponse>();
        refused->success = 0;
        refused->error_code = -1;
        return AnswerNotSent(callback, std::move(refused));
    }
    if (!OfflineRuleCalls::CheckName)
        return Answer(callback, OfflineRuleCalls::NoRule<ChangeNameResponse>("CheckName"));
    OfflineRuleCalls::CheckName.callIfAny(token, name, std::move(callback));
}
