// Gift codes: the game server validates the code, then its reward is granted here, once per player.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperGiftCode.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/rules/BaseRewardData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleAnswers.h"
#include "game/rules/RuleReplies.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/ServerResponses.h"
#include "game/server/TaskCreator.h"

using DataServices::API::Response::RedeemGiftCodeResponse;
using DataServices::APIV2::Response::V2_GetGiftCodeResponse;

using namespace rulereplies;

namespace {

using GiftCallback = OfflineLogic::Callback<RedeemGiftCodeResponse>;

void refuse(const GiftCallback& callback, int32_t code) {
    if (callback) callback(false, code, refused<RedeemGiftCodeResponse>(code));
}

void grant(const std::string& code, const V2_GetGiftCodeResponse& claim, const GiftCallback& callback) {
    auto record = DBHelper::GetPlayerGiftCode(code);
    if (record->is_receive) return refuse(callback, ErrorCode::GIFT_CODE_ALREADY_RECEIVE);
    if (!claim.data || !claim.data->reward) {
        engine::log::error("Gift code claim accepted without a reward; nothing was granted");
        return refuse(callback, -1);
    }
    auto gameData = currentGameData("RedeemGiftCode");
    if (!gameData) return refuse(callback, ErrorCode::NO_PLAYER);
    const OrderedMap<std::string, std::string> custom{{"gift_code", code}};
    std::shared_ptr<BaseRewardData> reward =
        OfflineLogic::GetReward(*claim.data->reward, gameData, "gift_code", &custom);
    if (!reward) return refuse(callback, ErrorCode::NO_PLAYER);

    // The received record and its upload commit with the grant's rows, so a failed save leaves the code
    // claimable here rather than received without its items.
    auto received = std::make_shared<DBPlayerGiftCode>(*record);
    received->is_receive = true;
    const bool saved = saveGrant("RedeemGiftCode", gameData, *reward, [&received] {
        DBService::getInstance().AddNewItem(received);
        TaskCreator::AddUpdatePlayerGiftCode(*received);
    });
    DBHelper::SaveGameData(gameData, true);
    if (!saved) return refuse(callback, ErrorCode::SERVER_ERROR);
    if (DBHelper::memoryCache.NeedReloadCache<DBPlayerGiftCode>())
        DBHelper::GetList<DBPlayerGiftCode>();
    else
        DBHelper::memoryCache.SaveItem(received);

    auto reply = succeeded<RedeemGiftCodeResponse>();
    reply->data = std::make_shared<RedeemGiftCodeData>();
    reply->data->ImportFrom(*reward);
    if (callback) callback(true, 0, std::move(reply));
}

}  // namespace

void OfflineLogic::RedeemGiftCode(const std::string& code, Callback<RedeemGiftCodeResponse> callback) {
    callback = once(std::move(callback), "RedeemGiftCode");
    if (!currentGameData("RedeemGiftCode")) return refuse(callback, ErrorCode::NO_PLAYER);
    APIService* api = APIHelper::Client("RedeemGiftCode");
    if (!api) return refuse(callback, -1);
    api->V2_GetGiftCode(
        APIHelper::GetPlayerToken(), code,
        [code, callback](bool ok, int32_t errorCode, const std::shared_ptr<V2_GetGiftCodeResponse>& claim) {
            if (!ok || !claim) return refuse(callback, errorCode);
            grant(code, *claim, callback);
        });
}
