// The game-server operations of APIService: each one's method, query, own headers and body.
#include "engine/tasks/CompletionSource.h"
#include "game/database/JsonForm.h"
#include "game/server/APIService.h"

namespace {

using namespace DataServices::API::Response;
using DataServices::APIV2::Request::CreatePlayerData;
using DataServices::APIV2::Response::V2_CheckNameResponse;
using DataServices::APIV2::Response::V2_CreatePlayerResponse;
using DataServices::APIV2::Response::V2_GetGiftCodeResponse;
using DataServices::APIV2::Response::V2_GetMailResponse;

APIHeaders tokenHeader(const std::string& token) {
    return {{"token", token}};
}

std::string mailIdsBody(const std::vector<int32_t>& ids) {
    OrderedJson body;
    body["email_ids"] = ids;
    return body.dump();
}

// A JSON text of one text member.
std::string singleTextBody(const char* name, const std::string& value) {
    OrderedJson body;
    body[name] = value;
    return body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace

void APIService::RequestVersion(const std::string& config_set_name,
                                Callback<RequestVersionResponse> callback) {
    SendBaseRequest<RequestVersionResponse>(Url(API_REQUEST_VERSION, {{"config_set_name", config_set_name}}),
                                            std::move(callback));
}

void APIService::UpdateVersion(const RecordList<DBConfigVersion>& localVersions,
                               const std::string& config_set_name, Callback<UpdateVersionResponse> callback) {
    FormFields query{{"config_set_name", config_set_name}};
    for (const auto& row : localVersions)
        if (row) query.emplace_back(row->name + "_version", std::to_string(row->version));
    SendBaseRequest<UpdateVersionResponse>(Url(API_UPDATE_VERSION, query), std::move(callback),
                                           UPDATE_TIME_OUT);
}

void APIService::LoginDevice(const std::string& token, const std::string& config_set_name, int32_t version,
                             Callback<LoginResponse> callback) {
    FormFields query{
        {"token", token}, {"config_set_name", config_set_name}, {"client_version", std::to_string(version)}};
    SendBaseRequest<LoginResponse>(Url(API_LOGIN, query), std::move(callback));
}

void APIService::LoginWithFirebase(const std::string& token, const LoginData& loginData,
                                   Callback<FBLoginResponse> callback) {
    SendBasePost<FBLoginResponse>(Url(API_LOGIN_WITH_FB), JsonForm::ToText(loginData), std::move(callback),
                                  tokenHeader(token));
}

void APIService::LoginWithFirebaseFirst(const std::string& token, const LoginData& loginData,
                                        Callback<FBLoginResponse> callback) {
    SendBasePost<FBLoginResponse>(Url(API_LOGIN_WITH_FB_FIRST, {{"token", token}}),
                                  JsonForm::ToText(loginData), std::move(callback));
}

void APIService::RequestDate(Callback<RequestServerTimeResponse> callback) {
    SendBaseRequest<RequestServerTimeResponse>(Url(SERVER_TIME), std::move(callback));
}

void APIService::ChangeName(const std::string& token, const std::string& name,
                            Callback<ChangeNameResponse> callback) {
    if (name.empty()) return;
    SendBaseRequest<ChangeNameResponse>(Url(API_CHANGE_NAME, {{"token", token}, {"name", name}}),
                                        std::move(callback));
}

void APIService::UpdatePlayerData(const std::string& token, const OrderedMap<std::string, std::string>& data,
                                  Callback<UpdatePlayerDataResponse> callback) {
    OrderedJson body = OrderedJson::object();
    for (const auto& [key, value] : data)
        body[key] = value;
    SendBasePost<UpdatePlayerDataResponse>(Url(API_UPDATE_PLAYER_DATA, {{"token", token}}),
                                           body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace),
                                           std::move(callback));
}

void APIService::GetTopEndless(const std::string& token, const std::string& time_frame,
                               Callback<GetTopEndlessResponse> callback) {
    SendBaseRequest<GetTopEndlessResponse>(
        Url(API_V2_GET_TOP_ENDLESS, {{"time_frame", time_frame}, {"token", token}}), std::move(callback));
}

void APIService::GetRankEndless(const std::string& token, const std::string& time_frame,
                                Callback<GetRankEndlessResponse> callback) {
    SendBaseRequest<GetRankEndlessResponse>(
        Url(API_V2_GET_RANK_ENDLESS, {{"time_frame", time_frame}, {"token", token}}), std::move(callback));
}

void APIService::SendFeedback(const std::string& token, const std::string& content,
                              std::shared_ptr<DataServices::API::FeedbackData> data,
                              Callback<BaseResponse> callback) {
    DataServices::API::FeedbackBody body;
    body.content = content;
    body.data = std::move(data);
    SendBasePost<BaseResponse>(Url(API_V2_SEND_FEEDBACK, {{"token", token}}), JsonForm::ToText(body),
                               std::move(callback));
}

void APIService::V2_GetMail(const std::string& token, Callback<V2_GetMailResponse> callback) {
    SendBasePost<V2_GetMailResponse>(Url(API_V2_GET_MAIL), "", std::move(callback), tokenHeader(token));
}

void APIService::V2_ReadMail(const std::string& token, const std::vector<int32_t>& mail_ids,
                             Callback<BaseResponse> callback) {
    SendBasePost<BaseResponse>(Url(API_V2_READ_MAIL), mailIdsBody(mail_ids), std::move(callback),
                               tokenHeader(token));
}

void APIService::V2_ClaimMail(const std::string& token, int32_t mail_id, Callback<BaseResponse> callback) {
    OrderedJson body;
    body["email_id"] = mail_id;
    SendBasePost<BaseResponse>(Url(API_V2_CLAIM_MAIL_REWARD), body.dump(), std::move(callback),
                               tokenHeader(token));
}

void APIService::V2_DeleteMail(const std::string& token, const std::vector<int32_t>& mail_ids,
                               Callback<BaseResponse> callback) {
    SendBasePost<BaseResponse>(Url(API_V2_DELETE_MAIL), mailIdsBody(mail_ids), std::move(callback),
                               tokenHeader(token));
}

void APIService::V2_LoadPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback) {
    SendBaseRequest<LoadAllGearsResponse>(Url(API_V2_LOAD_PLAYER_DATA, {{"token", token}}),
                                          std::move(callback), 0, tokenHeader(token));
}

engine::Task<std::tuple<bool, int32_t, std::shared_ptr<LoadAllGearsResponse>>>
APIService::V2_LoadPlayerDataAsync(std::string token) {
    using Outcome = std::tuple<bool, int32_t, std::shared_ptr<LoadAllGearsResponse>>;
    // The reply's callback holds the only source: a reply that never comes resumes this task with
    // engine::AbandonedError.
    engine::CompletionSource<Outcome> answer;
    engine::Task<Outcome> wait = answer.task();
    V2_LoadPlayerData(token, [answer = std::move(answer)](
                                 bool ok, int32_t code, std::shared_ptr<LoadAllGearsResponse> reply) mutable {
        answer.setResult(Outcome{ok, code, std::move(reply)});
    });
    co_return co_await wait;
}

void APIService::V2_ClearPlayerData(const std::string& token, Callback<LoadAllGearsResponse> callback) {
    SendBasePost<LoadAllGearsResponse>(Url(API_V2_CLEAR_PLAYER_DATA, {{"token", token}}), "",
                                       std::move(callback), tokenHeader(token));
}

void APIService::V2_CheckName(const std::string& token, const std::string& name,
                              Callback<V2_CheckNameResponse> callback) {
    SendBaseRequest<V2_CheckNameResponse>(Url(API_V2_CHECK_NAME, {{"token", token}, {"name", name}}),
                                          std::move(callback), 0, tokenHeader(token));
}

void APIService::V2_GetGiftCode(const std::string& token, const std::string& name_code,
                                Callback<V2_GetGiftCodeResponse> callback) {
    SendBasePost<V2_GetGiftCodeResponse>(Url(API_V2_GET_GIFT_CODE), singleTextBody("giftcode", name_code),
                                         std::move(callback), tokenHeader(token));
}

void APIService::V2_CreatePlayer(const CreatePlayerData& data, Callback<V2_CreatePlayerResponse> callback) {
    SendBasePost<V2_CreatePlayerResponse>(Url(API_V2_CREATE_PLAYER), JsonForm::ToText(data),
                                          std::move(callback));
}

// ---- uploads ----

void APIService::V2_AddChest(const std::string& token, std::string chests, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_CHEST, std::move(chests), std::move(callback));
}
void APIService::V2_UpdateEndlessScore(const std::string& token, std::string missionData,
                                       UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_RECORD_ENDLESS, std::move(missionData), std::move(callback));
}
void APIService::V2_AddEquipmentItem(const std::string& token, std::string equipmentData,
                                     UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_EQUIPMENT_ITEM, std::move(equipmentData), std::move(callback));
}
void APIService::V2_DeleteEquipmentItems(const std::string& token, std::string data,
                                         UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_DELETE_EQUIPMENT_ITEM, std::move(data), std::move(callback));
}
void APIService::V2_UpdateGameData(const std::string& token, const DBGameData& gameData,
                                   UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_GAME_DATA, JsonForm::ToText(gameData), std::move(callback));
}
void APIService::V2_UpdatePlayerGiftCode(const std::string& token, std::string data,
                                         UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_PLAYER_GIFT_CODE, std::move(data), std::move(callback));
}
void APIService::V2_AddGlovesItem(const std::string& token, std::string glovesData, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_GLOVES_ITEM, std::move(glovesData), std::move(callback));
}
void APIService::V2_DeleteGlovesItems(const std::string& token, std::string data, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_DELETE_GLOVES_ITEM, std::move(data), std::move(callback));
}
void APIService::V2_UpdateHero(const std::string& token, std::string heroData, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_HERO, std::move(heroData), std::move(callback));
}
void APIService::V2_UpdatePlayerEquipment(const std::string& token, std::string equipmentData,
                                          UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_HERO_EQUIPMENT, std::move(equipmentData), std::move(callback));
}
void APIService::V2_UpdatePlayerGloves(const std::string& token, std::string glovesData,
                                       UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_HERO_GLOVES, std::move(glovesData), std::move(callback));
}
void APIService::V2_UpdateMission(const std::string& token, std::string missionData,
                                  UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_MISSION, std::move(missionData), std::move(callback));
}
void APIService::V2_UpdateAct(const std::string& token, std::string missionData, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_ACT, std::move(missionData), std::move(callback));
}
void APIService::V2_AddOfferItem(const std::string& token, std::string items, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_OFFER_ITEM, std::move(items), std::move(callback));
}
void APIService::V2_UpdatePlayerData(const std::string& token, std::string data, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_PLAYER_DATA, std::move(data), std::move(callback));
}
void APIService::V2_AddPurchaseReward(const std::string& token, std::string data, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_PURCHASE_REWARD, std::move(data), std::move(callback));
}
void APIService::V2_UpdateRoom(const std::string& token, std::string roomData, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_ROOM, std::move(roomData), std::move(callback));
}
void APIService::V2_AddShopItem(const std::string& token, std::string items, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_SHOPITEM, std::move(items), std::move(callback));
}
void APIService::V2_UpdateStamina(const std::string& token, std::string staminaData,
                                  UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_STAMINA, std::move(staminaData), std::move(callback));
}
void APIService::V2_AddPlayerUpgrade(const std::string& token, std::string data, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_PLAYER_UPGRADE, std::move(data), std::move(callback));
}
