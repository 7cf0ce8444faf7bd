// The battle-run rules: the stamina of a mission start and the revives.
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/TaskCreator.h"

using DataServices::API::Response::UsingReviveData;
using DataServices::API::Response::UsingReviveResponse;

namespace {

template <class R>
std::shared_ptr<R> refused(int32_t errorCode) {
    auto reply = std::make_shared<R>();
    reply->success = 0;
    reply->error_code = errorCode;
    return reply;
}

template <class R>
std::shared_ptr<R> succeeded() {
    auto reply = std::make_shared<R>();
    reply->success = 1;
    reply->error_code = 0;
    return reply;
}

// The start-up creates the game data before any rule runs; without it there is nothing to change.
std::shared_ptr<DBGameData> currentGameData(const char* rule) {
    auto gameData = DBHelper::GetGameData();
    if (!gameData) engine::log::error("{}: there is no game data; nothing was applied", rule);
    return gameData;
}

// Price minus holding, cut toward zero.
int32_t shortfall(double price, double held) {
    const double missing = std::trunc(price - held);
    if (!(missing < 2147483647.0)) return INT32_MAX;
    return missing > 0 ? static_cast<int32_t>(missing) : 0;
}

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
    // A player who never had stamina holds none.
    const int32_t held = gameData->stamina ? gameData->stamina->value : 0;
    if (held < staminaReduce) return refused<BaseResponse>(ErrorCode::STAMINA_NOT_ENOUGH);
    if (gameData->stamina) gameData->stamina->value -= staminaReduce;
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return succeeded<BaseResponse>();
}

std::shared_ptr<UsingReviveResponse> OfflineLogic::UsingRevive(const std::string& /*location*/) {
    auto gameData = currentGameData("UsingRevive");
    if (!gameData) return refused<UsingReviveResponse>(ErrorCode::NO_PLAYER);
    if (gameData->revive > 0) gameData->revive -= 1;
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    return reviveReply(gameData);
}

std::shared_ptr<UsingReviveResponse> OfflineLogic::UsingReviveRuby(int32_t ruby, int32_t /*revive_count*/) {
    auto gameData = currentGameData("UsingReviveRuby");
    if (!gameData) return refused<UsingReviveResponse>(ErrorCode::NO_PLAYER);
    if (gameData->ruby < ruby) {
        auto reply = refused<UsingReviveResponse>(ErrorCode::REVIVE_RUBY_NOT_ENOUGH);
        reply->ruby_need = shortfall(ruby, gameData->ruby);
        return reply;
    }
    // Paying needs the ruby operation with its spending report, which is not built yet.
    return RuleNotBuilt<UsingReviveResponse>("UsingReviveRuby");
}
