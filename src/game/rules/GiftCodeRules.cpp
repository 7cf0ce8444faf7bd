// Gift codes: the game server validates the code, then its reward is granted here, once per player.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperGiftCode.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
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

void refuseGiftCode(const GiftCallback& callback, int32_t code) {
    if (callback) callback(false, code, refused<RedeemGiftCodeResponse>(code));
}

void grant(const std::string& code, const V2_GetGiftCodeResponse& claim, const GiftCallback& callback) {
    auto record = DBHelper::GetPlayerGiftCode(code);
    if (record->is_receive) return refuseGiftCode(callback, ErrorCode::GIFT_CODE_ALREADY_RECEIVE);
    if (!claim.data || !claim.data->reward) {
        engine::log::error("Gift code claim accepted without a reward; nothing was granted");
        return refuseGiftCode(callback, -1);
    }
    auto gameData = currentGameData("RedeemGiftCode");
    if (!gameData) return refuseGiftCode(callback, ErrorCode::NO_PLAYER);
    const OrderedMap<std::string, std::string> custom{{"gift_code", code}};

    // The grant (with the hero rows the reward engine stores itself), its rows, the game-data row and the
    // received record commit together with their uploads, so a crash cannot leave a granted code redeemable
    // again here, nor a received code without its items. A failed commit puts the cached game data back
    // and makes the record cache forget the grant's rows: the code stays claimable here and nothing was
    // granted.
    const OrderedJson before = JsonForm::ToJson(*gameData);
    auto received = std::make_shared<DBPlayerGiftCode>(*record);
    received->is_receive = true;
    std::shared_ptr<BaseRewardData> reward;
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            reward = OfflineLogic::GetReward(*claim.data->reward, gameData, "gift_code", &custom);
            if (!reward) throw std::runtime_error("the reward engine granted nothing");
            const bool saved = saveGrant("RedeemGiftCode", gameData, *reward, [&] {
                db.AddNewItem(received);
                TaskCreator::AddUpdatePlayerGiftCode(*received);
                db.AddNewItem(gameData);
            });
            if (!saved) throw std::runtime_error("the grant was not stored");
        });
    } catch (const std::exception& e) {
        engine::log::error("RedeemGiftCode: the code was not granted: {}", e.what());
        DBGameData restored;
        JsonForm::ReadInto(before, restored);
        *gameData = restored;
        if (reward) recacheGrantRows(*reward);
        return refuseGiftCode(callback, ErrorCode::SERVER_ERROR);
    }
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
    if (!currentGameData("RedeemGiftCode")) return refuseGiftCode(callback, ErrorCode::NO_PLAYER);
    APIService* api = APIHelper::Client("RedeemGiftCode");
    if (!api) return refuseGiftCode(callback, -1);
    const std::string token = APIHelper::GetPlayerToken();
    if (token.empty()) {
        engine::log::error("RedeemGiftCode: there is no player token; the code was not sent");
        return refuseGiftCode(callback, -1);
    }
    api->V2_GetGiftCode(
        token, code,
        [code, callback](bool ok, int32_t errorCode, const std::shared_ptr<V2_GetGiftCodeResponse>& claim) {
            if (!ok || !claim) return refuseGiftCode(callback, errorCode);
            grant(code, *claim, callback);
        });
}
