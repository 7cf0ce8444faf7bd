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

#include "engine/tasks/Task.h"
#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/server/AccountResponses.h"
#include "game/server/BaseResponse.h"
#include "game/server/GearResponses.h"
#include "game/server/RewardResponses.h"
#include "game/server/ServerResponses.h"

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
    // The IP-geolocation service the country lookup asks.
    static inline std::string API_GET_COUNTRY = "https://ipapi.co/json/";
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

    // ---- unfinished: no fuse is applied and no reply given; a caller takes the absent reply as a failure
    // ----
    static std::shared_ptr<DataServices::API::Response::FuseResponse> DoFuse(
        const std::vector<std::shared_ptr<EquipmentModel>>& models);
    static std::shared_ptr<DataServices::API::Response::FuseAllResponse> DoFuseAll();
    static engine::Task<std::shared_ptr<DataServices::API::Response::FuseAllResponse>> DoFuseAllAsync();

    // ---- game server ----
    // Tell the server which mails were read or deleted; no answer is awaited.
    static void ReadMail(const std::vector<int32_t>& mail_ids);
    static void DeleteMail(const std::vector<int32_t>& mail_ids);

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
