// Fuzzes the reply readers of the granting calls.
#include "ReplyProperties.h"
#include "game/server/RewardResponses.h"

using namespace DataServices::API::Response;
using namespace DataServices::APIV2::Response;

// The type list unfolds into one checkReply call per type, run from left to right on the same
// text. A type added to the list needs no other change here, provided that ReadReply can build it
// and JsonForm::ToText can write it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    fuzz::checkReplies<BaseRewardResponse, BuyGoldPopupResponse, WatchAdsRubyResponse, ClaimDailyGiftResponse,
                       ClaimDailyRewardResponse, ClaimDailyRewardChestResponse, ClaimLogin7DaysRewardResponse,
                       ClaimSeasonEventGift, BuyMaterialPopupResponse, CompleteRoomResponse, ScrapResponse,
                       WatchAdRewardResponse, RedeemGiftCodeResponse, LevelDownResponse, FuseAllResponse,
                       FuseResponse, PurchaseOfferResponse, ClaimBPTaskResponse, SeasonEventSpinResponse,
                       V2_MailReceiveRewardResponse, V2_ShopOfferResponse>(fuzz::text(data, size));
    return 0;
}
