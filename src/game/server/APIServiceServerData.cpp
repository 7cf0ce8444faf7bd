// The configuration-version, server-time, ranking, mail-list and gift-code operations of APIService, with
// their replies' parsing.
#include "game/database/JsonForm.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/server/APIServiceRequests.h"
#include "game/server/ServerResponses.h"
#include "game/server/UpdateData.h"

namespace {

using namespace DataServices::API::Response;
using DataServices::APIV2::Response::V2_GetGiftCodeResponse;
using DataServices::APIV2::Response::V2_GetMailResponse;

// A JSON text of one text member.
std::string singleTextBody(const char* name, const std::string& value) {
    OrderedJson body;
    body[name] = value;
    // An indent of -1 writes the text on one line, so "giftcode" with ABC gives
    // {"giftcode":"ABC"}. The replace handler swaps invalid UTF-8 for the replacement character;
    // the default handler would throw on such player input.
    return body.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace

// T is named explicitly because it decides which record the reply is parsed into; it must match
// the callback's type.
void APIService::RequestVersion(const std::string& config_set_name,
                                Callback<RequestVersionResponse> callback) {
    SendBaseRequest<RequestVersionResponse>(Url(API_REQUEST_VERSION, {{"config_set_name", config_set_name}}),
                                            std::move(callback));
}

void APIService::UpdateVersion(const RecordList<DBConfigVersion>& localVersions,
                               const std::string& config_set_name, Callback<UpdateVersionResponse> callback) {
    // The set name goes first and the versions are appended, so an empty list still makes a valid
    // query with that one field. A row named items at version 7 adds items_version=7, and null
    // rows are skipped.
    FormFields query{{"config_set_name", config_set_name}};
    for (const auto& row : localVersions)
        if (row) query.emplace_back(row->name + "_version", std::to_string(row->version));
    // This call passes its own limit, UPDATE_TIME_OUT, in place of the one the other requests here
    // use.
    SendBaseRequest<UpdateVersionResponse>(Url(API_UPDATE_VERSION, query), std::move(callback),
                                           UPDATE_TIME_OUT);
}

// Sends neither a token nor query fields, so it needs no logged-in player.
void APIService::RequestDate(Callback<RequestServerTimeResponse> callback) {
    SendBaseRequest<RequestServerTimeResponse>(Url(SERVER_TIME), std::move(callback));
}

// The token travels as a query field here, unlike the mail and gift-code calls, which put it in a
// header.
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

// The body is empty because the token header alone says whose mail is wanted.
void APIService::V2_GetMail(const std::string& token, Callback<V2_GetMailResponse> callback) {
    SendBasePost<V2_GetMailResponse>(Url(API_V2_GET_MAIL), "", std::move(callback), TokenHeader(token));
}

// The typed code goes into the body as JSON text, so quotes or other special characters in it are
// escaped and cannot break the request.
void APIService::V2_GetGiftCode(const std::string& token, const std::string& name_code,
                                Callback<V2_GetGiftCodeResponse> callback) {
    SendBasePost<V2_GetGiftCodeResponse>(Url(API_V2_GET_GIFT_CODE), singleTextBody("giftcode", name_code),
                                         std::move(callback), TokenHeader(token));
}
