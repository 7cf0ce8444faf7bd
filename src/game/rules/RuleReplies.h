// What the rules share to build their replies: a refusal, a success, the game data a rule changes, and
// the shortfall of a price.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"

namespace rulereplies {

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
inline std::shared_ptr<DBGameData> currentGameData(const char* rule) {
    auto gameData = DBHelper::GetGameData();
    if (!gameData) engine::log::error("{}: there is no game data; nothing was applied", rule);
    return gameData;
}

// Price minus holding, cut toward zero, within 0 and the int range.
inline int32_t shortfall(double price, double held) {
    const double missing = std::trunc(price - held);
    if (!(missing < 2147483647.0)) return INT32_MAX;
    return missing > 0 ? static_cast<int32_t>(missing) : 0;
}

}  // namespace rulereplies
