// The game-server operations of APIService whose reply is the plain envelope: feedback, mail actions and the
// uploads through V2_BaseUpdate.
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/server/APIServiceRequests.h"
#include "game/server/BaseResponse.h"
#include "game/server/RequestRecords.h"

namespace {

// Builds the body shared by the read and delete operations: ids 3 and 7 give {"email_ids":[3,7]}.
// An empty list gives {"email_ids":[]}, and the callers send that too.
std::string mailIdsBody(const std::vector<int32_t>& ids) {
    // The value starts as null and becomes an object at the first assignment by key.
    OrderedJson body;
    body["email_ids"] = ids;
    // The default strict dump is enough here, since the text holds just integers and a fixed ASCII
    // key.
    return body.dump();
}

}  // namespace

// The token goes in the query alone, unlike the mail operations below, which send it in the header
// alone.
void APIService::SendFeedback(const std::string& token, const std::string& content,
                              std::shared_ptr<DataServices::API::FeedbackData> data,
                              Callback<BaseResponse> callback) {
    DataServices::API::FeedbackBody body;
    body.content = content;
    // The body shares the caller's object and does not copy it. It is turned into text before this
    // function returns, so later changes to the object do not reach the request.
    body.data = std::move(data);
    SendBasePost<BaseResponse>(Url(API_V2_SEND_FEEDBACK, {{"token", token}}), JsonForm::ToText(body),
                               std::move(callback));
}

// Differs from V2_DeleteMail only in the path, so a change to mailIdsBody affects both operations.
void APIService::V2_ReadMail(const std::string& token, const std::vector<int32_t>& mail_ids,
                             Callback<BaseResponse> callback) {
    SendBasePost<BaseResponse>(Url(API_V2_READ_MAIL), mailIdsBody(mail_ids), std::move(callback),
                               TokenHeader(token));
}

void APIService::V2_ClaimMail(const std::string& token, int32_t mail_id, Callback<BaseResponse> callback) {
    OrderedJson body;
    // One id under the singular key, not a list: mail 7 gives {"email_id":7}. That is why
    // mailIdsBody is not used here.
    body["email_id"] = mail_id;
    SendBasePost<BaseResponse>(Url(API_V2_CLAIM_MAIL_REWARD), body.dump(), std::move(callback),
                               TokenHeader(token));
}

void APIService::V2_DeleteMail(const std::string& token, const std::vector<int32_t>& mail_ids,
                               Callback<BaseResponse> callback) {
    SendBasePost<BaseResponse>(Url(API_V2_DELETE_MAIL), mailIdsBody(mail_ids), std::move(callback),
                               TokenHeader(token));
}

// ---- uploads ----

void APIService::V2_AddChest(const std::string& token, std::string chests, UploadCallback callback) {
    // As in the other uploads, the text must already be in its final form: V2_BaseUpdate posts it
    // unchanged and sends the MD5 of those same bytes as a header. The move hands the buffer on
    // without copying it.
    V2_BaseUpdate(token, API_V2_ADD_CHEST, std::move(chests), std::move(callback));
}
void APIService::V2_UpdateEndlessScore(const std::string& token, std::string missionData,
                                       UploadCallback callback) {
    // Despite its parameter name, this text goes to the endless record path; mission data goes
    // through V2_UpdateMission.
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
    // The record is serialized during this call, so the caller may change or release it as soon as
    // the call returns.
    V2_BaseUpdate(token, API_V2_UPDATE_GAME_DATA, JsonForm::ToText(gameData), std::move(callback));
}
void APIService::V2_UpdatePlayerGiftCode(const std::string& token, std::string data,
                                         UploadCallback callback) {
    // Uploads finished text to a path of its own, separate from the claim path held in
    // API_V2_GET_GIFT_CODE.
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
    // Posts under /v2/hero, whereas V2_AddEquipmentItem and V2_DeleteEquipmentItems post under
    // /v2/equipment. The bodies are plain strings, so the compiler cannot catch text passed to the
    // wrong one.
    V2_BaseUpdate(token, API_V2_UPDATE_HERO_EQUIPMENT, std::move(equipmentData), std::move(callback));
}
void APIService::V2_UpdatePlayerGloves(const std::string& token, std::string glovesData,
                                       UploadCallback callback) {
    // The same split holds for gloves: this one posts under /v2/hero, adding and deleting under
    // /v2/gloves.
    V2_BaseUpdate(token, API_V2_UPDATE_HERO_GLOVES, std::move(glovesData), std::move(callback));
}
void APIService::V2_UpdateMission(const std::string& token, std::string missionData,
                                  UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_UPDATE_MISSION, std::move(missionData), std::move(callback));
}
void APIService::V2_UpdateAct(const std::string& token, std::string missionData, UploadCallback callback) {
    // Takes the same parameter types as V2_UpdateMission and differs from it only in the path.
    V2_BaseUpdate(token, API_V2_UPDATE_ACT, std::move(missionData), std::move(callback));
}
void APIService::V2_AddOfferItem(const std::string& token, std::string items, UploadCallback callback) {
    V2_BaseUpdate(token, API_V2_ADD_OFFER_ITEM, std::move(items), std::move(callback));
}
void APIService::V2_UpdatePlayerData(const std::string& token, std::string data, UploadCallback callback) {
    // This path has the same text as API_UPDATE_PLAYER_DATA, which UpdatePlayerData uses. That
    // function builds its JSON from a map, sends no "hash" header and parses an
    // UpdatePlayerDataResponse; this one takes finished text, adds the hash and answers with a
    // BaseResponse.
    V2_BaseUpdate(token, API_V2_UPDATE_PLAYER_DATA, std::move(data), std::move(callback));
}
void APIService::V2_AddPurchaseReward(const std::string& token, std::string data, UploadCallback callback) {
    // The operation is called an addition, but its path ends in update_purchase; look for that
    // name when matching requests to this function.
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
    // The callback gets the three values common to all uploads. A 304 without a body counts as
    // success with a default record, so ok alone does not show that the reply carried content.
    V2_BaseUpdate(token, API_V2_ADD_PLAYER_UPGRADE, std::move(data), std::move(callback));
}
