// What the rules share: a refusal, a success, the game data a rule changes, the shortfall of a price, the
// gold or ruby price check, and the save step of a grant.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// Whether a price, cost, count or ratio taken from configuration can be charged: finite and not below 0
// (a ratio above 0). A rule refuses any other value with its own error, changing nothing.
inline bool isChargeable(double price) {
    return std::isfinite(price) && price >= 0;
}
inline bool isChargeableRatio(double ratio) {
    return std::isfinite(ratio) && ratio > 0;
}

// A chargeable price as the whole number it is paid as, cut toward zero; none when it cannot be charged or
// does not fit an int.
inline std::optional<int32_t> wholePrice(double price) {
    if (!isChargeable(price) || !(price < 2147483648.0)) return std::nullopt;
    return static_cast<int32_t>(price);
}

// A configured price that cannot be charged: one log line under `rule` and the rule's refusal, changing
// nothing.
template <class R>
std::shared_ptr<R> refusedForBadPrice(const char* rule, std::string_view what, double value,
                                      int32_t errorCode) {
    engine::log::error("{}: the configured {} {} cannot be charged; nothing was applied", rule, what, value);
    return refused<R>(errorCode);
}

// A holding as the shortfall checks read it: a value that is not finite holds nothing.
inline double heldAmount(double held) {
    return std::isfinite(held) ? held : 0;
}

// Price minus holding, cut toward zero, within 0 and the int range: 100 against 90.5 gives 9.
inline int32_t shortfall(double price, double held) {
    const double missing = std::trunc(price - heldAmount(held));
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
// error code and the shortfall in `gold_need` or `ruby_need`. A price that cannot be charged is refused
// with the error code alone. Changes nothing.
template <class R>
std::shared_ptr<R> refusedUnlessHeld(const DBGameData& gameData, Currency currency, double price,
                                     int32_t errorCode, ShortfallForm form = ShortfallForm::PriceMinusHeld) {
    if (!isChargeable(price)) return refused<R>(errorCode);
    const double held = heldAmount(currency == Currency::Gold ? gameData.gold : gameData.ruby);
    if (!(held < price)) return nullptr;
    auto reply = refused<R>(errorCode);
    const int32_t need =
        form == ShortfallForm::PriceMinusHeld ? shortfall(price, held) : shortfallOfWholeHolding(price, held);
    (currency == Currency::Gold ? reply->gold_need : reply->ruby_need) = need;
    return reply;
}

// The save step of a rule that spends: the rule has applied its price and changes to the cached game data;
// `store` writes the rule's own rows and queues their uploads, and the game-data row is written in the same
// transaction, so what was bought and what it cost reach the file together. False when the transaction
// failed (logged under `rule`): nothing of it was stored and the game data is put back as the rule's
// currentGameData found it. The caller hands its rows to the record cache only after a true answer.
bool saveStep(const char* rule, const std::shared_ptr<DBGameData>& gameData,
              const std::function<void()>& store);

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
