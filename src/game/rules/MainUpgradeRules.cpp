// The gold stat upgrade rule.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/log/Log.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/DBHelperMainUpgrade.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

struct LevelsBought {
    int32_t level = 0;  // the level reached
    double price = 0;   // the sum of the prices of the levels bought
    bool badPrice = false;
};

// The levels from `level` + 1 up to `target` whose prices, added one by one, the gold covers; each level
// is paid at its own price, so a step of several levels costs the sum of theirs.
LevelsBought buyLevels(HeroMainStat stat, int32_t level, int32_t target, double gold) {
    LevelsBought bought{level, 0, false};
    for (int32_t next = level + 1; next <= target; ++next) {
        const double price = DBHelper::GetMainUpgradePriceByLevel(stat, next);
        if (!isChargeable(price)) return {level, 0, true};
        if (bought.price + price > gold) break;
        bought.price += price;
        bought.level = next;
    }
    return bought;
}

}  // namespace

std::shared_ptr<MainUpgradeResponse> OfflineLogic::UpgradeMainStat(HeroMainStat stat, int32_t level,
                                                                   int32_t u_level, int32_t max_level) {
    auto gameData = currentGameData("UpgradeMainStat");
    if (!gameData || !gameData->data) return refused<MainUpgradeResponse>(ErrorCode::NO_PLAYER);
    // The levels are bought from the stored level: a card showing another one is stale and buys nothing,
    // so it can neither skip levels nor pay for one again.
    const int32_t stored = gameData->data->GetMainUpgradeLevel(stat);
    if (level != stored) {
        engine::log::warn(
            "UpgradeMainStat: the card shows level {} of {}, the stored level is {}; nothing was "
            "bought",
            level, EnumToString(stat), stored);
        return refused<MainUpgradeResponse>(0);
    }
    int64_t target = int64_t{level} + u_level;
    if (max_level > 0 && max_level < target) target = max_level;
    const auto targetLevel = static_cast<int32_t>(std::clamp<int64_t>(target, 0, INT32_MAX));
    // Nothing above the current level to buy: the price of a level already held buys nothing.
    if (targetLevel <= level) return refused<MainUpgradeResponse>(0);
    const LevelsBought bought = buyLevels(stat, level, targetLevel, heldAmount(gameData->gold));
    if (bought.badPrice)
        return refusedForBadPrice<MainUpgradeResponse>("UpgradeMainStat", "gold stat price",
                                                       DBHelper::GetMainUpgradePriceByLevel(stat, level + 1),
                                                       ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD);
    if (bought.level == level) return refused<MainUpgradeResponse>(ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD);
    DBHelper::DecreaseGold(gameData, bought.price, "main_upgrade");
    gameData->data->SetMainUpgradeLevel(stat, bought.level);
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    auto reply = succeeded<MainUpgradeResponse>();
    reply->current_level = bought.level;
    reply->stat_value = DBHelper::GetMainUpgradeValueByLevel(stat, bought.level);
    return reply;
}
