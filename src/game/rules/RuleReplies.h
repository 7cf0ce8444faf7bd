// What the rules share: a refusal, a success, the game data a rule changes, the shortfall of a price, the
// gold or ruby price check, and the save step of a grant.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"
#include "game/server/ErrorCode.h"

struct BaseRewardData;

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

// A configuration row or value the rule relies on is missing: one log line under `rule` and a refusal
// (the server-error message), changing nothing.
template <class R>
std::shared_ptr<R> refusedForMissingConfig(const char* rule, std::string_view what) {
    engine::log::error("{}: the configuration has no {}; nothing was applied", rule, what);
    return refused<R>(ErrorCode::SERVER_ERROR);
}

// The start-up creates the game data before any rule runs; without it there is nothing to change. Keeps a
// copy of the row as the rule found it (DBHelper::KeepGameDataCopy), which a failed saveGrant puts back.
std::shared_ptr<DBGameData> currentGameData(const char* rule);

// Price minus holding, cut toward zero, within 0 and the int range: 100 against 90.5 gives 9.
inline int32_t shortfall(double price, double held) {
    const double missing = std::trunc(price - held);
    if (!(missing < 2147483647.0)) return INT32_MAX;
    return missing > 0 ? static_cast<int32_t>(missing) : 0;
}

// Price minus the whole part of the holding, the form some families answer with: 20 against 19.5 gives 1.
inline int32_t shortfallOfWholeHolding(double price, double held) {
    return shortfall(price, std::trunc(held));
}

enum class Currency { Gold, Ruby };
enum class ShortfallForm {
    PriceMinusHeld,       // shortfall()
    PriceMinusWholeHeld,  // shortfallOfWholeHolding()
};

// Null when the game data holds the price in that currency; otherwise the refusal of reply type R with the
// error code and the shortfall in `gold_need` or `ruby_need`. Changes nothing.
template <class R>
std::shared_ptr<R> refusedUnlessHeld(const DBGameData& gameData, Currency currency, double price,
                                     int32_t errorCode, ShortfallForm form = ShortfallForm::PriceMinusHeld) {
    const double held = currency == Currency::Gold ? gameData.gold : gameData.ruby;
    if (!(held < price)) return nullptr;
    auto reply = refused<R>(errorCode);
    const int32_t need =
        form == ShortfallForm::PriceMinusHeld ? shortfall(price, held) : shortfallOfWholeHolding(price, held);
    (currency == Currency::Gold ? reply->gold_need : reply->ruby_need) = need;
    return reply;
}

// The save step of a granting rule: re-caches the game data, then stores the grant's equipment, gloves and
// hero rows, queues its uploads (TaskCreator::UpdateReward) and writes the game-data row in one transaction,
// and hands the rows to the record cache after the commit. Every grant that lists rows goes through it, also
// in a family that would otherwise store or upload none: a row known only to this device is lost at the next
// server load. `alsoStore` runs inside the same transaction, for the rule's own rows and their uploads; it
// writes through DBService and TaskCreator, never the record cache. False when the transaction failed (logged
// under `rule`): none of the rows or uploads was stored, the record cache holds none of them, and the game
// data is put back in place as the rule's currentGameData found it: a price the rule took is held again, and
// the next game-data write stores none of the rule's changes.
bool saveGrant(const char* rule, const std::shared_ptr<DBGameData>& gameData, const BaseRewardData& grant,
               const std::function<void()>& alsoStore = {});

// For a rule that runs saveGrant inside a transaction of its own which then failed as a whole (its commit
// included): the record cache took the grant's rows when saveGrant's part ended, so their tables are read
// again from the file, which holds none of them. A failed read empties the store, to be filled at its next
// use.
void recacheGrantRows(const BaseRewardData& grant);

}  // namespace rulereplies
