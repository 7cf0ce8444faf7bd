// The one door from the screens to both back ends: the local rules, which answer before the call returns,
// and the game server. A callback takes (ok, error code, reply): ok is the reply's success > 0 for a local
// rule; -1 always means there is no usable reply.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordList.h"
#include "game/server/LoginData.h"
#include "game/server/ReplyTypes.h"

class APIService;
class OfferData;
class HeroModel;
class EquipmentModel;
struct DBAchievement;
struct DBConfigVersion;
struct DBDailyGift;
struct DBMail;
struct DBWorldConfig;
struct UpgradeEquipmentRequire;

class APIHelper {
public:
    template <class R>
    using Callback = std::function<void(bool ok, int32_t errorCode, std::shared_ptr<R> reply)>;
    using BaseResponse = DataServices::API::Response::BaseResponse;

    // The cached player token: empty until GetPlayerToken or SetPlayerToken fills it in this run.
    static inline std::string PLAYER_TOKEN;
    // The current configuration set: "main" until start-up learns another from the configuration.
    static inline std::string CONFIG_SET_NAME = "main";
    // The IP-geolocation service the country lookup asks (the build setting CountryLookupUrl): any that
    // answers a GET with a JSON object holding "countryCode". Empty when the settings name none.
    static std::string API_GET_COUNTRY();
    static inline std::string TEST_TOKEN;

    // ---- the player token ----
    // The cached token, read from the stored preferences the first time. Never logged.
    static std::string GetPlayerToken();
    // Caches and stores the token and, as the player id, its text before the first "|"; both are on disk
    // when this returns.
    static void SetPlayerToken(const std::string& token);
    // Forgets the token, in memory and on disk; the stored player id stays.
    static void ClearPlayerToken();
    // Looks at the cache only.
    static bool IsLoggedIn();

    // ---- local rules: the callback (which may be empty) runs before the call returns ----
    static void WatchAdReward(const std::string& location, const OfferData& data,
                              Callback<DataServices::API::Response::WatchAdRewardResponse> callback);
    static void BuyGoldRubyPopup(int32_t ruby, int32_t gold,
                                 Callback<DataServices::API::Response::BuyGoldPopupResponse> callback);
    static void BuyGoldAdPopup(int32_t gold,
                               Callback<DataServices::API::Response::BuyGoldPopupResponse> callback);
    static void ClaimDailyGift(const DBDailyGift& dailyGift, bool x2,
                               Callback<DataServices::API::Response::ClaimDailyGiftResponse> callBack);
    static void ClaimDailyReward(int32_t day,
                                 Callback<DataServices::API::Response::ClaimDailyRewardResponse> callBack);
    static void ClaimDailyRewardChest(
        int32_t day, Callback<DataServices::API::Response::ClaimDailyRewardChestResponse> callBack);
    static void ClaimLogin7DaysReward(
        int32_t day, Callback<DataServices::API::Response::ClaimLogin7DaysRewardResponse> callBack);
    static void WatchAdsRuby(int32_t ruby,
                             Callback<DataServices::API::Response::WatchAdsRubyResponse> callback);
    static void UsingRevive(const std::string& location,
                            Callback<DataServices::API::Response::UsingReviveResponse> callback);
    static void UsingReviveRuby(int32_t ruby, int32_t revive_count,
                                Callback<DataServices::API::Response::UsingReviveResponse> callback);
    // Spends the stamina of a mission start: "stamina_mission" (5 unless configured); with the code
    // "event_endless_stamina" or "event_story_stamina" the configured cost of that event instead. The
    // world is not read. Refused with STAMINA_NOT_ENOUGH when less stamina is held.
    static void StartMission(const DBWorldConfig& worldConfig, Callback<BaseResponse> callback);
    static void StartMission(const DBWorldConfig& worldConfig,
                             const std::optional<std::string>& MissionStaminaCode,
                             Callback<BaseResponse> callback);
    static void ReceiveMailReward(
        const DBMail& dbMail, Callback<DataServices::APIV2::Response::V2_MailReceiveRewardResponse> callback);

    // ---- local rules that return their reply ----
    static std::shared_ptr<DataServices::API::Response::LevelUpHeroResponse> LevelUpHero(
        const HeroModel& heroModel);
    static std::shared_ptr<BaseResponse> DoUpgradeEquipment(const UpgradeEquipmentRequire& require,
                                                            EquipmentModel& model);
    static std::shared_ptr<BaseResponse> DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require,
                                                               EquipmentModel& model);
    static std::shared_ptr<DataServices::API::Response::LevelDownResponse> DoLevelDown(EquipmentModel& model);
    // The rule runs inside the call; the task is already complete with its reply, or faulted with what the
    // rule threw, which the awaiting caller receives.
    static engine::Task<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>> ReceiveAchievement(
        const DBAchievement& dbAchievement);

    // The per-item fuse of three chosen items and the fuse-all, answered by the offline rules; the awaitable
    // is already complete with the reply, or faulted with what the rule threw.
    static std::shared_ptr<DataServices::API::Response::FuseResponse> DoFuse(
        const std::vector<std::shared_ptr<EquipmentModel>>& models);
    static std::shared_ptr<DataServices::API::Response::FuseAllResponse> DoFuseAll();
    static engine::Task<std::shared_ptr<DataServices::API::Response::FuseAllResponse>> DoFuseAllAsync();

    // ---- account and login (game server) ----
    // Server answers come later on the main thread; a call that cannot be sent (no engine running, or no
    // token where one is needed) answers (false, -1) before it returns. Log lines never carry a token.

    // Sends the device login with the stored token (possibly empty); on ok the reply's player becomes the
    // local player row. The reply's token and save are the start-up's to use.
    static void LoginDevice(Callback<DataServices::API::Response::LoginResponse> onFinish);
    // The social sign-ins (linking an account, and the first one); nothing is stored here.
    static void LoginWithFirebase(const ExternalModules::LoginManager::LoginData& data,
                                  Callback<DataServices::API::Response::FBLoginResponse> callBack);
    static void LoginWithFirebaseFirst(const ExternalModules::LoginManager::LoginData& data,
                                       Callback<DataServices::API::Response::FBLoginResponse> callBack);
    // Complete with the reply only; absent when none arrived. They never fault.
    static engine::Task<std::shared_ptr<DataServices::API::Response::FBLoginResponse>> LoginWithFirebaseAsync(
        ExternalModules::LoginManager::LoginData data);
    static engine::Task<std::shared_ptr<DataServices::API::Response::FBLoginResponse>>
    LoginWithFirebaseFirstAsync(ExternalModules::LoginManager::LoginData data);
    // Needs the token. The server checks the name, then the local rule renames the player. Every answer
    // carries a reply, also the (false, -1) of a missing token.
    static void ChangeName(const std::string& name,
                           Callback<DataServices::API::Response::ChangeNameResponse> callback);

    // ---- mail, gift codes, rankings, the player's save, feedback, country ----
    // On ok every mail of the reply is stored (insert or replace by id). `last_id` is not used.
    static void GetMail(int32_t last_id,
                        Callback<DataServices::APIV2::Response::V2_GetMailResponse> callback);
    // Tell the server which mails were read, claimed or deleted; the answers are only logged.
    static void ReadMail(const std::vector<int32_t>& mail_ids);
    static void ClaimMail(int32_t mail_id);
    static void DeleteMail(const std::vector<int32_t>& mail_ids);
    // The server validates the code, then the local rule grants it once.
    static void RedeemGiftCode(const std::string& name_code,
                               Callback<DataServices::API::Response::RedeemGiftCodeResponse> callback);
    static void GetTopEndless(const std::string& time_frame,
                              Callback<DataServices::API::Response::GetTopEndlessResponse> callback);
    static void GetEndlessRank(const std::string& time_frame,
                               Callback<DataServices::API::Response::GetRankEndlessResponse> callback);
    // On ok with a player, the server's save replaces the local player tables all together; when storing
    // fails nothing changes and the answer is (false, -1).
    static void LoadPlayerData(Callback<DataServices::API::Response::LoadAllGearsResponse> callBack);
    // Asks the server to drop the player's save; the local data is the caller's to clear.
    static void ClearPlayerData(std::function<void(bool ok, int32_t errorCode)> callBack);
    // Needs the token.
    static void SendFeedback(const std::string& content,
                             std::shared_ptr<DataServices::API::FeedbackData> data,
                             Callback<BaseResponse> callback);
    // The device's country code from API_GET_COUNTRY; the empty text when it cannot be had. Without an
    // address nothing is sent and the callback runs at once.
    static void RequestCountry(std::function<void(const std::string& countryCode)> callback);
    // Runs the routine on the game-server client's persistent object, for static code that has none.
    static engine::RoutineId StartCoroutine(engine::Task<void> routine);

    // The game-server client; none (logged) while no engine world runs to carry it.
    static APIService* Client(const char* call);
    // The answer of a call that cannot be sent (no client, or no token where one is needed): (false, -1,
    // `reply`) before the call returns, so a caller waiting behind a loading overlay hears back.
    template <class R>
    static void AnswerNotSent(const Callback<R>& callback, std::shared_ptr<R> reply = nullptr) {
        if (callback) callback(false, -1, std::move(reply));
    }
    // For a good answer that must be stored before it is passed on: runs `store`; when that fails (logged)
    // the answer becomes (false, -1, none), since what the reply holds did not reach the device.
    template <class R>
    static void StoreAnswer(const char* call, bool& ok, int32_t& code, std::shared_ptr<R>& reply,
                            const std::function<void()>& store) {
        if (StoredLocally(call, store)) return;
        ok = false;
        code = -1;
        reply = nullptr;
    }
    // Runs `store`; false, logged, when it throws.
    static bool StoredLocally(const char* call, const std::function<void()>& store);

    // ---- configuration refresh, player data and server date ----
    // Reports the local table versions for CONFIG_SET_NAME (taken from the remote configuration first) and
    // stores what the server sends: every table list and the advanced versions land in one transaction, so a
    // reply that cannot be stored whole changes nothing. onFinish(true) after a stored refresh, (false)
    // otherwise. Error texts and languages from the server are never stored.
    static void UpdateGameVersion(std::function<void(bool)> onFinish);
    // For each name of `keys`, the server row of that name becomes the local version row (version and set
    // name). Rows of other names stay as they are. Written as one transaction.
    static void UpdateNewVersion(const RecordList<DBConfigVersion>& listConfigs,
                                 const std::vector<std::string>& keys);
    // Nothing is refreshed after the main refresh.
    static void UpdateLowPriorityConfig() {}
    // True when the local version table has no rows.
    static bool IsNeedUpdateVersion();
    static void RequestVersion(Callback<DataServices::API::Response::RequestVersionResponse> callback);
    // Sends the player fields to change. On ok the returned player becomes the stored player row; the cached
    // player is left alone. Without a token nothing is sent and the callback gets (false, -1, none) at once.
    // Like every call here, without an engine world nothing is sent and the answer is (false, -1) at once.
    static void UpdatePlayerData(const OrderedMap<std::string, std::string>& data,
                                 Callback<DataServices::API::Response::UpdatePlayerDataResponse> callback);
    static void RequestDate(Callback<DataServices::API::Response::RequestServerTimeResponse> callback);

    // The stamina cost of a mission start under that code.
    static int32_t MissionStaminaCost(const std::optional<std::string>& MissionStaminaCode);

    // Calls the callback of a local rule with the reply and the two values derived from it.
    template <class R>
    static void Answer(const Callback<R>& callback, std::shared_ptr<R> reply) {
        if (!callback) return;
        if (!reply) {
            callback(false, -1, nullptr);
            return;
        }
        const bool ok = reply->success > 0;
        const int32_t code = reply->error_code;
        callback(ok, code, std::move(reply));
    }
};
