// The rules that apply a player action to the cached player state and answer with a reply record: so far
// the rules the server facade forwards to. A rule whose parts are not built yet (the reward engine, the
// currency operations, the gear models) answers a refusal with RULE_NOT_BUILT and an error line, and
// changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/server/BaseResponse.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/server/RewardResponses.h"

class OfferData;
class HeroModel;
class EquipmentModel;
struct DBAchievement;
struct DBDailyGift;
struct DBMail;
struct UpgradeEquipmentRequire;

class OfflineLogic {
public:
    using BaseResponse = DataServices::API::Response::BaseResponse;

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
