// Reply records of the granting operations: the grant result as `data`, in the plain form or in a payload
// type of its own. A local rule's `data` is the grant record the rule made, shared, not copied.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/RewardPayloads.h"
#include "game/server/BaseResponse.h"

namespace DataServices::API::Response {

#define VEXBOLT_GRANT_REPLY(Name, Payload)                                            \
    struct Name : DataReply<Payload> {                                                \
        static const RecordFields<Name>& fields() { return dataReplyFields<Name>(); } \
    }

VEXBOLT_GRANT_REPLY(BaseRewardResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(BuyGoldPopupResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(WatchAdsRubyResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(ClaimDailyGiftResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(ClaimDailyRewardResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(ClaimDailyRewardChestResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(ClaimLogin7DaysRewardResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(ClaimSeasonEventGift, BaseRewardData);
VEXBOLT_GRANT_REPLY(BuyMaterialPopupResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(CompleteRoomResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(ScrapResponse, BaseRewardData);
VEXBOLT_GRANT_REPLY(WatchAdRewardResponse, WatchAdRewardData);
VEXBOLT_GRANT_REPLY(RedeemGiftCodeResponse, RedeemGiftCodeData);
VEXBOLT_GRANT_REPLY(LevelDownResponse, LevelDownData);
VEXBOLT_GRANT_REPLY(FuseAllResponse, FuseAllData);
VEXBOLT_GRANT_REPLY(FuseResponse, FuseData);
VEXBOLT_GRANT_REPLY(PurchaseOfferResponse, PurchaseOfferData);

// The battle-pass task claim answers with the plain grant reply under a name of its own.
struct ClaimBPTaskResponse : BaseRewardResponse {
    static const RecordFields<ClaimBPTaskResponse>& fields();
};

struct SeasonEventSpinResponse : DataReply<BaseRewardData> {
    std::optional<std::string> reward_id;  // the item id of the wheel slot won

    static const RecordFields<SeasonEventSpinResponse>& fields();
};

}  // namespace DataServices::API::Response

namespace DataServices::APIV2::Response {

VEXBOLT_GRANT_REPLY(V2_MailReceiveRewardResponse, MailRewardData);
VEXBOLT_GRANT_REPLY(V2_ShopOfferResponse, BaseRewardData);

}  // namespace DataServices::APIV2::Response

#undef VEXBOLT_GRANT_REPLY
