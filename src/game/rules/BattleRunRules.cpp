// The battle-run rules: the stamina of a mission start and the revives.
#include <cstdint>
#include <memory>
#include <string>

#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"

using DataServices::API::Response::UsingReviveData;
using DataServices::API::Response::UsingReviveResponse;

using namespace rulereplies;

namespace {

// Hands the caller the game data object that the rule has just changed, so the reply shows the
// counts after the payment.
std::shared_ptr<UsingReviveResponse> reviveReply(std::shared_ptr<DBGameData> gameData) {
    auto reply = succeeded<UsingReviveResponse>();
    reply->data = std::make_shared<UsingReviveData>();
    reply->data->game_data = std::move(gameData);
    return reply;
}

}  // namespace

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::StartMission(int32_t staminaReduce) {
    auto gameData = currentGameData("StartMission");
    if (!gameData) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    // Must precede the comparison with the held stamina. A cost of -3 against 5 held would pass
    // that test, and the subtraction would then raise the stamina to 8.
    if (!isChargeable(staminaReduce))
        return refusedForBadPrice<BaseResponse>("StartMission", "stamina cost", staminaReduce,
                                                ErrorCode::STAMINA_NOT_ENOUGH);
    // A player who never had stamina holds none.
    const int32_t held = gameData->stamina ? gameData->stamina->value : 0;
    // An exact match is enough: 5 held pays a cost of 5 and leaves 0, while 4 held is refused with
    // nothing changed.
    if (held < staminaReduce) return refused<BaseResponse>(ErrorCode::STAMINA_NOT_ENOUGH);
    // A player without a stamina record gets here only when the cost is not above 0, so there is
    // nothing to take off.
    if (gameData->stamina) gameData->stamina->value -= staminaReduce;
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return succeeded<BaseResponse>();
}

std::shared_ptr<UsingReviveResponse> OfflineLogic::UsingRevive(const std::string& /*location*/) {
    auto gameData = currentGameData("UsingRevive");
    if (!gameData) return refused<UsingReviveResponse>(ErrorCode::NO_PLAYER);
    // The guard keeps the stored number of revives from going below 0.
    if (gameData->revive > 0) gameData->revive -= 1;
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return reviveReply(gameData);
}

std::shared_ptr<UsingReviveResponse> OfflineLogic::UsingReviveRuby(int32_t ruby, int32_t revive_count) {
    auto gameData = currentGameData("UsingReviveRuby");
    if (!gameData) return refused<UsingReviveResponse>(ErrorCode::NO_PLAYER);
    if (auto refusal = refusedUnlessHeld<UsingReviveResponse>(*gameData, Currency::Ruby, ruby,
                                                              ErrorCode::REVIVE_RUBY_NOT_ENOUGH,
                                                              ShortfallForm::PriceMinusWholeHeld))
        return refusal;
    // The count goes both into the details and into the spending tag, so a third revive is booked
    // as "revive_x3".
    const std::string count = std::to_string(revive_count);
    CurrencyDetails details;
    details.set("revive_count", count);
    DBHelper::DecreaseRuby(gameData, ruby, "revive_x" + count, &details);
    // Keeps a negative balance out of the save and out of the reply.
    if (gameData->ruby < 0) gameData->ruby = 0;
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return reviveReply(gameData);
}
