// The rules that apply a player action to the cached player state and answer with a reply record: so far
// the rules the server facade forwards to. A rule whose parts are not built yet (most of the reward engine,
// the currency operations, the gear models) answers a refusal with RULE_NOT_BUILT and an error line, and
// changes nothing. Rules run on the main thread only: they share the cached record without a lock, so there
// is no operation that runs one on a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/database/OrderedMap.h"
#include "game/server/AccountResponses.h"
#include "game/server/BaseResponse.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/server/RewardResponses.h"

class OfferData;
class HeroModel;
class HeroLevelUpStatus;
class HeroEvolveStatus;
class EquipmentModel;
struct BaseRewardData;
struct DBAchievement;
struct DBGameData;
struct DBDailyGift;
struct DBMail;
struct UpgradeEquipmentRequire;

class OfflineLogic {
public:
    using BaseResponse = DataServices::API::Response::BaseResponse;
    // The answer of a rule that asks the game server first: (ok, error code, reply), on the main thread and
    // at most once; without game data the rule answers NO_PLAYER at once, asking nothing. The awaitable form
    // is rulereplies::awaitAnswer (RuleAnswers.h).
    template <class R>
    using Callback = std::function<void(bool ok, int32_t errorCode, std::shared_ptr<R> reply)>;

    // The store product ids of the two growth funds.
    static constexpr const char* GF_IAP_1 = "growth_fund_iap_1";
    static constexpr const char* GF_IAP_2 = "growth_fund_iap_2";

    // The refusal code of a rule that is not built yet (shown as the server-error message).
    static constexpr int32_t RULE_NOT_BUILT = ErrorCode::SERVER_ERROR;

    // ---- battle run ----
    // Spends `staminaReduce` stamina: refused with STAMINA_NOT_ENOUGH when less is held (no stamina record
    // holds none), and with NO_PLAYER when there is no game data.
    static std::shared_ptr<BaseResponse> StartMission(int32_t staminaReduce);
    // One free revive fewer, never below 0; the reply carries the cached game data.
    static std::shared_ptr<DataServices::API::Response::UsingReviveResponse> UsingRevive(
        const std::string& location);
    // Refused with REVIVE_RUBY_NOT_ENOUGH and the shortfall when the ruby held is below `ruby`.
    static std::shared_ptr<DataServices::API::Response::UsingReviveResponse> UsingReviveRuby(
        int32_t ruby, int32_t revive_count);

    // ---- hero ----
    // The level-up check of any hero: the medal of its promotion row, its experience and, below its level
    // cap, the experience of the next level and whether hero material is held (33 without); at the cap,
    // or when the hero-upgrade table has no row for the next level, error 36 and no upgrade.
    static std::shared_ptr<HeroLevelUpStatus> CheckLevelUpStatus(const HeroModel& hero);
    // The evolve check: an owned hero needs the shards of its evolve count (39 at 5 stars, 35 when short);
    // a hero not owned is locked (37) and shows the unlock requirement.
    static std::shared_ptr<HeroEvolveStatus> CheckEvolveStatus(const HeroModel& hero);
    // Changes nothing and succeeds with every level field 0.
    static std::shared_ptr<DataServices::API::Response::LevelUpHeroResponse> LevelUpHero(
        const HeroModel& heroModel);

    // ---- equipment ----
    static std::shared_ptr<BaseResponse> DoUpgradeEquipment(const UpgradeEquipmentRequire& require,
                                                            EquipmentModel& model);
    static std::shared_ptr<BaseResponse> DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require,
                                                               EquipmentModel& model);
    static std::shared_ptr<DataServices::API::Response::LevelDownResponse> DoLevelDown(EquipmentModel& model);

    // ---- ads, achievements and the gold popup ----
    static std::shared_ptr<DataServices::API::Response::WatchAdRewardResponse> WatchAdReward(
        const std::string& location, const OfferData& data);
    static std::shared_ptr<DataServices::API::Response::BuyGoldPopupResponse> BuyGoldRubyPopup(int32_t ruby,
                                                                                               int32_t gold);
    static std::shared_ptr<DataServices::API::Response::BuyGoldPopupResponse> BuyGoldAdPopup(int32_t gold);
    static std::shared_ptr<DataServices::API::Response::WatchAdsRubyResponse> WatchAdsRuby(int32_t ruby);
    static std::shared_ptr<DataServices::API::Response::BaseRewardResponse> ReceiveAchievement(
        const DBAchievement& dbAchievement);

    // ---- daily and login rewards ----
    static std::shared_ptr<DataServices::API::Response::ClaimDailyGiftResponse> ClaimDailyGift(
        const DBDailyGift& dailyGift, bool x2);
    static std::shared_ptr<DataServices::API::Response::ClaimDailyRewardResponse> ClaimDailyReward(
        int32_t day);
    static std::shared_ptr<DataServices::API::Response::ClaimDailyRewardChestResponse> ClaimDailyRewardChest(
        int32_t day);
    static std::shared_ptr<DataServices::API::Response::ClaimLogin7DaysRewardResponse> ClaimLogin7DaysReward(
        int32_t day);

    // ---- mail ----
    static std::shared_ptr<DataServices::APIV2::Response::V2_MailReceiveRewardResponse> ReceiveMailReward(
        const DBMail& dbMail);

    // ---- grants ----
    // Applies the offer to the game data under the source tag (the currency reports carry `customData`) and
    // returns what was granted; the caller saves and queues the uploads. So far only gold and ruby can be
    // granted: an offer holding anything else grants nothing and gives none (logged), so the caller refuses
    // instead of handing out part of it.
    static std::shared_ptr<BaseRewardData> GetReward(const OfferData& offer,
                                                     const std::shared_ptr<DBGameData>& gameData,
                                                     const std::string& source,
                                                     const OrderedMap<std::string, std::string>* customData);
    // Whether GetReward can grant everything the offer holds.
    static bool CanGrant(const OfferData& offer);

    // ---- rules the game server approves first ----
    // Sends the name check; once approved renames the local player, charges "name_change_ruby" from the
    // second change on, saves and queues the uploads of the game data and the name. Every answer carries a
    // reply. An approved change the ruby held cannot pay is refused with RUBY_NOT_ENOUGH and its shortfall,
    // changing nothing.
    static void CheckName(const std::string& token, const std::string& name,
                          Callback<DataServices::API::Response::ChangeNameResponse> callback);
    // Sends the claim with the stored token; once accepted grants the code's reward once per player,
    // writes the game data at once, queues the grant's uploads and the received gift-code record. A code
    // already received here answers GIFT_CODE_ALREADY_RECEIVE and grants nothing.
    static void RedeemGiftCode(const std::string& code,
                               Callback<DataServices::API::Response::RedeemGiftCodeResponse> callback);

    // A refusal of the reply type R naming the rule that is not built yet.
    template <class R>
    static std::shared_ptr<R> RuleNotBuilt(const char* rule) {
        logRuleNotBuilt(rule);
        auto reply = std::make_shared<R>();
        reply->success = 0;
        reply->error_code = RULE_NOT_BUILT;
        return reply;
    }

private:
    static void logRuleNotBuilt(const char* rule);
};
