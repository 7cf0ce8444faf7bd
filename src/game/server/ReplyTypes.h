// Declarations of the reply and request records that the call surfaces name, so a caller includes the
// family header (AccountResponses.h, GearResponses.h, RewardResponses.h, ServerResponses.h, UpdateData.h)
// only when it reads a reply of that family.
#pragma once

namespace DataServices::API {
struct FeedbackData;
}  // namespace DataServices::API

namespace DataServices::API::Response {
struct BaseResponse;
// account
struct ChangeNameResponse;
struct FBLoginResponse;
struct LoadAllGearsResponse;
struct LoginResponse;
struct UpdatePlayerDataResponse;
// gear
struct LevelUpHeroResponse;
struct UsingReviveResponse;
// rewards
struct BaseRewardResponse;
struct BuyGoldPopupResponse;
struct ClaimDailyGiftResponse;
struct ClaimDailyRewardChestResponse;
struct ClaimDailyRewardResponse;
struct ClaimLogin7DaysRewardResponse;
struct FuseAllResponse;
struct FuseResponse;
struct LevelDownResponse;
struct RedeemGiftCodeResponse;
struct WatchAdRewardResponse;
struct WatchAdsRubyResponse;
// server data
struct GetRankEndlessResponse;
struct GetTopEndlessResponse;
struct RequestServerTimeResponse;
struct RequestVersionResponse;
struct UpdateVersionResponse;
}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Request {
struct CreatePlayerData;
}  // namespace DataServices::APIV2::Request

namespace DataServices::APIV2::Response {
using DataServices::API::Response::BaseResponse;
// account
struct V2_CheckNameResponse;
struct V2_CreatePlayerResponse;
// rewards
struct V2_MailReceiveRewardResponse;
// server data
struct V2_GetGiftCodeResponse;
struct V2_GetMailResponse;
}  // namespace DataServices::APIV2::Response
