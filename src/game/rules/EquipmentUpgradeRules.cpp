// The upgrades of per-item gear for gold and type material, one level or as many as the requirement
// allows, and the level-down that refunds an item's levels and deletes it.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/MyUtilsGear.h"
#include "game/database/records/RewardPayloads.h"
#include "game/gear/EquipmentModel.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"
#include "game/server/TaskCreator.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/GameTracking.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

struct UpgradeStep {
    const char* rule;
    const char* location;
    int32_t levels;
    bool recordAchievement;
};

struct LevelsPrice {
    int64_t gold = 0;
    int64_t material = 0;
};

// The summed price rows of `levels` levels from `level` on.
LevelsPrice priceOfLevels(int32_t level, int32_t levels) {
    LevelsPrice price;
    for (int32_t i = 0; i < levels; ++i) {
        const DBEquipmentUpgrade row = DBHelper::GetEquipmentUpgradeByLevel(level + i);
        price.gold += row.price;
        price.material += row.material;
    }
    return price;
}

// The step is priced and capped from the stored row, not from the requirement the popup computed earlier,
// so a requirement used twice cannot buy a level twice or past the cap; the raised row, the price and the
// two uploads then commit together.
std::shared_ptr<OfflineLogic::BaseResponse> upgrade(const UpgradeStep& step,
                                                    const UpgradeEquipmentRequire& require,
                                                    const EquipmentModel& model) {
    using Reply = OfflineLogic::BaseResponse;
    auto gameData = currentGameData(step.rule);
    if (!gameData) return refused<Reply>(ErrorCode::NO_PLAYER);
    if (!require.can_upgrade) return refused<Reply>(require.error_code);
    const auto stored = model.m_Uid ? DBHelper::GetDBPlayerEquipmentFromDB(*model.m_Uid) : nullptr;
    if (!stored) {
        engine::log::error("{}: no equipment item \"{}\"; nothing was upgraded", step.rule,
                           model.m_Uid.value_or(""));
        return refused<Reply>(ErrorCode::SERVER_ERROR);
    }
    // The requirement was taken at the model's level: once the item is past it (the same requirement used
    // twice) it describes nothing that can be bought.
    if (stored->level != model.m_Level) {
        engine::log::error(
            "{}: the requirement was taken at level {}, the item is at {}; nothing was upgraded", step.rule,
            model.m_Level, stored->level);
        return refused<Reply>(0);
    }
    const int32_t cap = EquipmentUtils::GetEquipmentMaxLevel(model.m_Rarity);
    if (step.levels < 1 || stored->level < 1 || int64_t{stored->level} + step.levels > cap)
        return refused<Reply>(ErrorCode::EQUIPMENT_LEVEL_LIMIT);
    const LevelsPrice price = priceOfLevels(stored->level, step.levels);
    if (price.gold < 0 || price.material < 0) {
        engine::log::error("{}: a negative equipment price row; nothing was upgraded", step.rule);
        return refused<Reply>(ErrorCode::SERVER_ERROR);
    }
    const auto gold = static_cast<double>(price.gold);
    if (auto refusal =
            refusedUnlessHeld<Reply>(*gameData, Currency::Gold, gold, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD))
        return refusal;
    const std::string key = model.GetTypeString();
    const int32_t materialBefore = MyUtils::GetMaterial(*gameData, key);
    if (materialBefore < price.material) return refused<Reply>(ErrorCode::EQUIPMENT_NOT_ENOUGH_MATERIAL);

    auto raised = std::make_shared<DBPlayerEquipmentItem>(*stored);
    raised->level += step.levels;
    DBHelper::DecreaseGold(gameData, gold, step.location);
    const auto material = static_cast<int32_t>(price.material);
    if (material > 0) MyUtils::AddMaterial(*gameData, key, -material);
    if (step.recordAchievement) GameAchievementUltis::RecordLevelEquipment(raised->level);
    DBService& db = DBService::getInstance();
    const bool saved = saveStep(step.rule, gameData, [&] {
        db.AddNewItem(raised);
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddTaskUpdatePlayerEquipmentItem(*raised);
    });
    if (!saved) return refused<Reply>(ErrorCode::SERVER_ERROR);
    DBHelper::memoryCache.SaveItem(raised);
    if (material > 0)
        GameTracking::TrackAssetChangeElementDecrease("materials_" + key, step.location, materialBefore,
                                                      material);
    return succeeded<Reply>();
}

}  // namespace

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoUpgradeEquipment(
    const UpgradeEquipmentRequire& require, EquipmentModel& model) {
    return upgrade({"DoUpgradeEquipment", "upgrade_equipment", 1, true}, require, model);
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoUpgradeMaxEquipment(
    const UpgradeEquipmentRequire& require, EquipmentModel& model) {
    return upgrade({"DoUpgradeMaxEquipment", "upgrade_max_equipment", require.maxlevelup, false}, require,
                   model);
}

std::shared_ptr<LevelDownResponse> OfflineLogic::DoLevelDown(EquipmentModel& model) {
    auto gameData = currentGameData("DoLevelDown");
    if (!gameData) return refused<LevelDownResponse>(ErrorCode::NO_PLAYER);
    if (!model.m_Uid || model.m_Uid->empty()) {
        engine::log::error("DoLevelDown: the item has no uid; nothing was refunded");
        return refused<LevelDownResponse>(ErrorCode::SERVER_ERROR);
    }
    const std::string uid = *model.m_Uid;
    // An item already deleted has nothing left to refund: a second call would pay its levels again.
    const auto stored = DBHelper::GetDBPlayerEquipmentFromDB(uid);
    if (!stored) {
        engine::log::error("DoLevelDown: no equipment item \"{}\"; nothing was refunded", uid);
        return refused<LevelDownResponse>(ErrorCode::SERVER_ERROR);
    }
    const LevelDownEquipmentRequire refund = EquipmentUtils::GetLevelDownValue(model);
    const std::string key = model.GetTypeString();
    const int32_t materialBefore = MyUtils::GetMaterial(*gameData, key);
    DBHelper::IncreaseGold(gameData, refund.total_gold, "leveldown", nullptr, false);
    if (refund.total_material >= 1) MyUtils::AddMaterial(*gameData, key, refund.total_material);
    // The deletion is queued for the server, so the device drops the row with it and keeps the refund; the
    // refund commits with the deletion.
    DBService& db = DBService::getInstance();
    const bool saved = saveStep("DoLevelDown", gameData, [&] {
        db.DeleteItem(stored);
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddDeleteEquipmentItems({uid});
    });
    if (!saved) return refused<LevelDownResponse>(ErrorCode::SERVER_ERROR);
    DBHelper::memoryCache.DeleteId<DBPlayerEquipmentItem>(uid);
    auto data = std::make_shared<LevelDownData>();
    data->gold = refund.total_gold;
    if (refund.total_material >= 1) {
        GameTracking::TrackAssetChangeElementIncrease("materials_" + key, "leveldown", materialBefore,
                                                      refund.total_material);
        data->material.set(key, refund.total_material);
    }
    auto reply = succeeded<LevelDownResponse>();
    reply->data = data;
    return reply;
}
