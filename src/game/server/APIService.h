// The game's one client of the game server: each operation becomes one HTTP request with the client headers
// and the player token; replies are parsed off the main thread and answered on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordList.h"
#include "game/server/ReplyTypes.h"
#include "game/services/ServerSettings.h"
#include "platform/http/FormEncoding.h"
#include "platform/http/HttpClient.h"

namespace engine {
class Scheduler;
}
namespace ExternalModules::LoginManager {
struct LoginData;
}
struct DBConfigVersion;
struct DBGameData;

// (ok, error code, reply): (true, 0, reply), (false, the reply's error_code, reply) or (false, -1, none).
// A 304 without a body answers (true, 0, a record of defaults).
template <class T>
using APIResponseCallback = std::function<void(bool, int32_t, std::shared_ptr<T>)>;

// The operation's own headers, in their order.
using APIHeaders = std::vector<platform::http::Header>;

// What a reply means to its callback.
template <class T>
struct APIReply {
    bool ok = false;
    int32_t errorCode = -1;
    std::shared_ptr<T> reply;
};

// Where the client may report how long a request took.
class APILogger {
public:
    virtual ~APILogger() = default;
    virtual void LogTime(const std::string& path, float seconds) = 0;
};

class APIService : public SingletonObject<APIService> {
public:
    using BaseResponse = DataServices::API::Response::BaseResponse;
    using FormFields = platform::http::FormFields;

    // ---- operation paths ----
    const std::string API_REQUEST_VERSION = "/server-config/request_version";
    const std::string API_UPDATE_VERSION = "/server-config/update_version";
    const std::string API_LOGIN = "/auth/login_device";
    const std::string API_LOGIN_WITH_FB = "/auth/login_firebase";
    const std::string API_LOGIN_WITH_FB_FIRST = "/auth/login_firebase_first";
    const std::string API_UPDATE_PLAYER_DATA = "/v2/player/update_player_data";
    const std::string API_UPDATE_MEDAL = "/player/update_medal";
    const std::string API_CHANGE_NAME = "/player/change_name";
    static constexpr const char* SERVER_TIME = "/v2/info";
    const std::string API_V2_ADD_CHEST = "/v2/chest/add_new_chest";
    const std::string API_V2_RECORD_ENDLESS = "/v2/endless/record_endless";
    const std::string API_V2_GET_TOP_ENDLESS = "/v2/endless/get_top";
    const std::string API_V2_GET_RANK_ENDLESS = "/v2/endless/get_rank";
    const std::string API_V2_ADD_EQUIPMENT_ITEM = "/v2/equipment/add_equipment_item";
    const std::string API_V2_DELETE_EQUIPMENT_ITEM = "/v2/equipment/delete_item";
    const std::string API_V2_SEND_FEEDBACK = "/v2/feedback/add_feedback";
    const std::string API_V2_UPDATE_GAME_DATA = "/v2/game_data/update_game_data";
    const std::string API_V2_UPDATE_PLAYER_GIFT_CODE = "/v2/giftcode/update_player_giftcode";
    const std::string API_V2_GET_GIFT_CODE = "/giftcode/claim";
    const std::string API_V2_ADD_GLOVES_ITEM = "/v2/gloves/add_gloves_item";
    const std::string API_V2_DELETE_GLOVES_ITEM = "/v2/gloves/delete_gloves_item";
    const std::string API_V2_UPDATE_HERO = "/v2/hero/update_hero";
    const std::string API_V2_UPDATE_HERO_EQUIPMENT = "/v2/hero/update_player_equipment";
    const std::string API_V2_UPDATE_HERO_GLOVES = "/v2/hero/update_player_gloves";
    const std::string API_V2_GET_MAIL = "/mail/get_mail";
    const std::string API_V2_READ_MAIL = "/mail/read";
    const std::string API_V2_CLAIM_MAIL_REWARD = "/mail/claim_reward";
    const std::string API_V2_DELETE_MAIL = "/mail/delete";
    const std::string API_V2_UPDATE_MISSION = "/v2/mission/update_mission";
    const std::string API_V2_UPDATE_ACT = "/v2/mission/update_act";
    const std::string API_V2_ADD_OFFER_ITEM = "/v2/offer/add_offer_item";
    const std::string API_V2_CREATE_PLAYER = "/v2/player/create_player";
    const std::string API_V2_UPDATE_PLAYER_DATA = "/v2/player/update_player_data";
    const std::string API_V2_LOAD_PLAYER_DATA = "/v2/player/load_player_data";
    const std::string API_V2_CHECK_NAME = "/v2/player/check_name";
    const std::string API_V2_CLEAR_PLAYER_DATA = "/v2/player/clear_player_data";
    const std::string API_V2_ADD_PURCHASE_REWARD = "/v2/purchase/update_purchase";
    const std::string API_V2_UPDATE_ROOM = "/v2/room/update_room";
    const std::string API_V2_ADD_SHOPITEM = "/v2/shop/add_shop_item";
    const std::string API_V2_UPDATE_STAMINA = "/v2/stamina/update_stamina";
    const std::string API_V2_ADD_PLAYER_UPGRADE = "/v2/upgrade/add_player_upgrade";

    ServerMode m_ServerMode = ServerMode::Live;
    std::string API_ENDPOINT;     // base URL of the selected game server
    std::string ASSETS_ENDPOINT;  // base URL of the asset host, the same in every mode
    // Installed once the remote configuration is ready; no request reports to it yet.
    std::shared_ptr<APILogger> logger;

    // Seconds. Requests already sent keep the time-out they were sent with.
    static inline int32_t REQUEST_TIME_OUT = 15;
    static inline int32_t UPDATE_TIME_OUT = 5;

    APIService() = default;
    ~APIService() override;

    // The live instance, else a new persistent object "APIServices" carrying one. Needs an engine world.
    static APIService* getInstance() { return SingletonObject<APIService>::getInstance("APIServices"); }

    // Selects the live server and (re)connects with the current ServerSettings; requests in flight on the
    // old connection answer (false, -1).
    void UpdateAPIEndpoint();
    // Takes the remote values "request_time_out" and "update_time_out" (defaults 15 and 5), each when it is
    // at least 1; for the moment the remote configuration has loaded.
    static void UpdateTimeOutsFromRemoteConfig();

    // ---- the request core ----

    // Answers on the main thread with the response, or none when no response arrived.
    using PlainGetCallback = std::function<void(const std::optional<platform::http::Response>&)>;
    // A plain GET of an absolute address, without the game's headers or the token, with the request
    // time-out; for files of the asset host.
    void SendPlainGet(const std::string& url, PlainGetCallback done);

    // GET; a timeout below 1 means REQUEST_TIME_OUT. The request templates are defined in
    // APIServiceRequests.h, for the .cpp files that instantiate them per reply family.
    template <class T>
    void SendBaseRequest(const std::string& url, APIResponseCallback<T> callback, int32_t timeout = 0,
                         APIHeaders headers = {});
    // POST of `body` with REQUEST_TIME_OUT.
    template <class T>
    void SendBasePost(const std::string& url, std::string body, APIResponseCallback<T> callback,
                      APIHeaders headers = {});
    // The upload request: POST of `body` unchanged to `path` with the query field token, the headers "hash"
    // (MD5 of the body) then "token".
    void V2_BaseUpdate(const std::string& token, const std::string& path, std::string body,
                       APIResponseCallback<BaseResponse> callback);

    // Maps a transfer's outcome to the callback's three values; parses the body into a T. Any thread.
    template <class T>
    static APIReply<T> ProcessResponse(std::string_view path, const platform::http::Result& result);
    // HTTP gives a 304 no body (libcurl drops one a peer sends anyway): the server says what the client
    // holds stands, so the reply is the record's defaults with success.
    template <class T>
    static APIReply<T> NotModified(std::string_view path);
    template <class T>
    static APIReply<T> ProcessData(std::string_view path, std::string_view body);

    // The MD5 of the body bytes, 32 lower-case hexadecimal digits.
    static std::string BodyHash(std::string_view body);
    // The URL of an operation: API_ENDPOINT + path, and "?" + the encoded fields when there are any.
    std::string Url(const std::string& path, const FormFields& query = {}) const;

    // ---- interactive operations ----
    using LoginData = ExternalModules::LoginManager::LoginData;
    template <class T>
    using Callback = APIResponseCallback<T>;

    void RequestVersion(const std::string& config_set_name,
                        Callback<DataServices::API::Response::RequestVersionResponse> callback);
    void UpdateVersion(const RecordList<DBConfigVersion>& localVersions, const std::string& config_set_name,
                       Callback<DataServices::API::Response::UpdateVersionResponse> callback);
    void LoginDevice(const std::string& token, const std::string& config_set_name, int32_t version,
                     Callback<DataServices::API::Response::LoginResponse> callback);
    void LoginWithFirebase(const std::string& token, const LoginData& loginData,
                           Callback<DataServices::API::Response::FBLoginResponse> callback);
    void LoginWithFirebaseFirst(const std::string& token, const LoginData& loginData,
                                Callback<DataServices::API::Response::FBLoginResponse> callback);
    void RequestDate(Callback<DataServices::API::Response::RequestServerTimeResponse> callback);
    // An empty name sends nothing and never calls back.
    void ChangeName(const std::string& token, const std::string& name,
                    Callback<DataServices::API::Response::ChangeNameResponse> callback);
    void UpdatePlayerData(const std::string& token, const OrderedMap<std::string, std::string>& data,
                          Callback<DataServices::API::Response::UpdatePlayerDataResponse> callback);
    void GetTopEndless(const std::string& token, const std::string& time_frame,
                       Callback<DataServices::API::Response::GetTopEndlessResponse> callback);
    void GetRankEndless(const std::string& token, const std::string& time_frame,
                        Callback<DataServices::API::Response::GetRankEndlessResponse> callback);
    void SendFeedback(const std::string& token, const std::string& content,
                      std::shared_ptr<DataServices::API::FeedbackData> data, Callback<BaseResponse> callback);
    void V2_GetMail(const std::string& token,
                    Callback<DataServices::APIV2::Response::V2_GetMailResponse> callback);
    void V2_ReadMail(const std::string& token, const std::vector<int32_t>& mail_ids,
                     Callback<BaseResponse> callback);
    void V2_ClaimMail(const std::string& token, int32_t mail_id, Callback<BaseResponse> callback);
    void V2_DeleteMail(const std::string& token, const std::vector<int32_t>& mail_ids,
                       Callback<BaseResponse> callback);
    void V2_LoadPlayerData(const std::string& token,
                           Callback<DataServices::API::Response::LoadAllGearsResponse> callback);
    // Completes on the main thread with the callback's three values.
    engine::Task<
        std::tuple<bool, int32_t, std::shared_ptr<DataServices::API::Response::LoadAllGearsResponse>>>
    V2_LoadPlayerDataAsync(std::string token);
    void V2_ClearPlayerData(const std::string& token,
                            Callback<DataServices::API::Response::LoadAllGearsResponse> callback);
    void V2_CheckName(const std::string& token, const std::string& name,
                      Callback<DataServices::APIV2::Response::V2_CheckNameResponse> callback);
    void V2_GetGiftCode(const std::string& token, const std::string& name_code,
                        Callback<DataServices::APIV2::Response::V2_GetGiftCodeResponse> callback);
    // The "token" header carries the token stored on the device (empty for a new player).
    void V2_CreatePlayer(const DataServices::APIV2::Request::CreatePlayerData& data,
                         Callback<DataServices::APIV2::Response::V2_CreatePlayerResponse> callback);

    // ---- upload operations: (token, body text, callback) through V2_BaseUpdate ----
    using UploadCallback = Callback<BaseResponse>;
    void V2_AddChest(const std::string& token, std::string chests, UploadCallback callback);
    void V2_UpdateEndlessScore(const std::string& token, std::string missionData, UploadCallback callback);
    void V2_AddEquipmentItem(const std::string& token, std::string equipmentData, UploadCallback callback);
    void V2_DeleteEquipmentItems(const std::string& token, std::string data, UploadCallback callback);
    // Writes the record as JSON itself.
    void V2_UpdateGameData(const std::string& token, const DBGameData& gameData, UploadCallback callback);
    void V2_UpdatePlayerGiftCode(const std::string& token, std::string data, UploadCallback callback);
    void V2_AddGlovesItem(const std::string& token, std::string glovesData, UploadCallback callback);
    void V2_DeleteGlovesItems(const std::string& token, std::string data, UploadCallback callback);
    void V2_UpdateHero(const std::string& token, std::string heroData, UploadCallback callback);
    void V2_UpdatePlayerEquipment(const std::string& token, std::string equipmentData,
                                  UploadCallback callback);
    void V2_UpdatePlayerGloves(const std::string& token, std::string glovesData, UploadCallback callback);
    void V2_UpdateMission(const std::string& token, std::string missionData, UploadCallback callback);
    void V2_UpdateAct(const std::string& token, std::string missionData, UploadCallback callback);
    void V2_AddOfferItem(const std::string& token, std::string items, UploadCallback callback);
    void V2_UpdatePlayerData(const std::string& token, std::string data, UploadCallback callback);
    void V2_AddPurchaseReward(const std::string& token, std::string data, UploadCallback callback);
    void V2_UpdateRoom(const std::string& token, std::string roomData, UploadCallback callback);
    void V2_AddShopItem(const std::string& token, std::string items, UploadCallback callback);
    void V2_UpdateStamina(const std::string& token, std::string staminaData, UploadCallback callback);
    void V2_AddPlayerUpgrade(const std::string& token, std::string data, UploadCallback callback);

protected:
    void awake() override;

private:
    // Runs on a worker with the transfer's outcome; returns what the main thread then runs (may be empty).
    using ReplyHandler =
        std::function<std::function<void()>(std::string_view path, const platform::http::Result&)>;

    // Shared with requests in flight; the scheduler is cleared when the service goes, so late replies drop.
    struct Link {
        std::mutex mutex;
        engine::Scheduler* scheduler = nullptr;
    };

    template <class T>
    static ReplyHandler replyHandler(APIResponseCallback<T> callback);

    // The body when the status allows reading it; logs why not otherwise.
    static std::optional<std::string_view> acceptedBody(std::string_view path,
                                                        const platform::http::Result& result);
    static void logProcessData(std::string_view path);
    // The operation's own header carrying the token.
    static APIHeaders TokenHeader(const std::string& token);

    void send(platform::http::Method method, const std::string& url, std::string body, int32_t timeoutSeconds,
              APIHeaders ownHeaders, ReplyHandler handler);
    void dispatch(platform::http::Request request, std::string_view path, ReplyHandler handler);
    void connect();

    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    std::unique_ptr<platform::http::HttpClient> http_;
};
