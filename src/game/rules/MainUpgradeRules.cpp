// The gold stat upgrade rule.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/DBHelperMainUpgrade.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

std::shared_ptr<MainUpgradeResponse> OfflineLogic::UpgradeMainStat(HeroMainStat stat, int32_t level,
                                                                   int32_t u_level, int32_t max_level) {
    auto gameData = currentGameData("UpgradeMainStat");
    if (!gameData || !gameData->data) return refused<MainUpgradeResponse>(ErrorCode::NO_PLAYER);
    int64_t target = int64_t{level} + u_level;
    if (max_level > 0 && max_level < target) target = max_level;
    const auto targetLevel = static_cast<int32_t>(std::clamp<int64_t>(target, 0, INT32_MAX));
    const double price = DBHelper::GetMainUpgradePriceByLevel(stat, targetLevel);
    if (gameData->gold < price) return refused<MainUpgradeResponse>(ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD);
    DBHelper::DecreaseGold(gameData, price, "main_upgrade");
    gameData->data->SetMainUpgradeLevel(stat, targetLevel);
    DBHelper::SaveGameData(gameData, false);
    TaskCreator::AddTaskUpdateGameData();
    auto reply = succeeded<MainUpgradeResponse>();
    reply->current_level = targetLevel;
    reply->stat_value = DBHelper::GetMainUpgradeValueByLevel(stat, targetLevel);
    return reply;
}
