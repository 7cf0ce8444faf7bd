// What the server facade asks of the rule engine above it: the local rules that answer a player action
// offline. Each rule installs its answer at start-up from the source file that defines it; while a slot
// is empty the facade logs the missing rule and answers a refusal with the server-error code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/UpCall.h"
#include "game/server/ErrorCode.h"
#include "game/server/ReplyTypes.h"

class EquipmentModel;
class HeroModel;
class OfferData;
struct DBAchievement;
struct DBDailyGift;
struct DBMail;
struct UpgradeEquipmentRequire;

namespace OfflineRuleCalls {

namespace Reply = DataServices::API::Response;
template <class R>
using Callback = std::function<void(bool ok, int32_t errorCode, std::shared_ptr<R> reply)>;

inline constinit UpCall<std::shared_ptr<Reply::WatchAdRewardResponse>(const std::string& location,
                                                                      const OfferData& data)>
    WatchAdReward;
inline constinit UpCall<std::shared_ptr<Reply::BuyGoldPopupResponse>(int32_t ruby, int32_t gold)>
    BuyGoldRubyPopup;
inline constinit UpCall<std::shared_ptr<Reply::BuyGoldPopupResponse>(int32_t gold)> BuyGoldAdPopup;
inline constinit UpCall<std::shared_ptr<Reply::ClaimDailyGiftResponse>(const DBDailyGift& dailyGift, bool x2)>
    ClaimDailyGift;
inline constinit UpCall<std::shared_ptr<Reply::ClaimDailyRewardResponse>(int32_t day)> ClaimDailyReward;
inline constinit UpCall<std::shared_ptr<Reply::ClaimDailyRewardChestResponse>(int32_t day)>
    ClaimDailyRewardChest;
inline constinit UpCall<std::shared_ptr<Reply::ClaimLogin7DaysRewardResponse>(int32_t day)>
    ClaimLogin7DaysReward;
inline constinit UpCall<std::shared_ptr<Reply::WatchAdsRubyResponse>(int32_t ruby)> WatchAdsRuby;
inline constinit UpCall<std::shared_ptr<Reply::UsingReviveResponse>(const std::string& location)> UsingRevive;
inline constinit UpCall<std::shared_ptr<Reply::UsingReviveResponse>(int32_t ruby, int32_t revive_count)>
    UsingReviveRuby;
inline constinit UpCall<std::shared_ptr<Reply::BaseResponse>(int32_t staminaReduce)> StartMission;
inline constinit UpCall<std::shared_ptr<DataServices::APIV2::Response::V2_MailReceiveRewardResponse>(
    const DBMail& dbMail)>
    ReceiveMailReward;
inline constinit UpCall<std::shared_ptr<Reply::LevelUpHeroResponse>(const HeroModel& heroModel)> LevelUpHero;
inline constinit UpCall<std::shared_ptr<Reply::BaseResponse>(const UpgradeEquipmentRequire& require,
                                                             EquipmentModel& model)>
    DoUpgradeEquipment;
inline constinit UpCall<std::shared_ptr<Reply::BaseResponse>(const UpgradeEquipmentRequire& require,
                                                             EquipmentModel& model)>
    DoUpgradeMaxEquipment;
inline constinit UpCall<std::shared_ptr<Reply::LevelDownResponse>(EquipmentModel& model)> DoLevelDown;
inline constinit UpCall<std::shared_ptr<Reply::FuseResponse>(
    const std::vector<std::shared_ptr<EquipmentModel>>& models)>
    DoFuse;
inline constinit UpCall<std::shared_ptr<Reply::FuseAllResponse>()> DoFuseAll;
inline constinit UpCall<std::shared_ptr<Reply::BaseRewardResponse>(const DBAchievement& dbAchievement)>
    ReceiveAchievement;
// The rules that ask the game server first answer through the callback, at most once.
inline constinit UpCall<void(const std::string& token, const std::string& name,
                             Callback<Reply::ChangeNameResponse> callback)>
    CheckName;
inline constinit UpCall<void(const std::string& code, Callback<Reply::RedeemGiftCodeResponse> callback)>
    RedeemGiftCode;

// The answer while the slot of `rule` is empty: a refusal with the server-error code, logged. R is complete
// where this is called.
template <class R>
std::shared_ptr<R> NoRule(const char* rule) {
    engine::log::error("{}: no offline rule is installed; nothing was applied", rule);
    auto reply = std::make_shared<R>();
    reply->success = 0;
    reply->error_code = ErrorCode::SERVER_ERROR;
    return reply;
}

}  // namespace OfflineRuleCalls
