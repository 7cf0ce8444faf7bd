// The upgrades of per-item gear for gold and type material, one level or as many as the requirement
// allows, and the level-down that refunds an item's levels and deletes it.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/MyUtilsGear.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/gear/EquipmentModel.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RewardPayloads.h"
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
    double gold;
    int32_t levels;
    int32_t material;
    bool recordAchievement;
};

// The item's row raised by the step's levels and stored with its two uploads in one commit, then cached;
// null (logged) when the item has no row or the commit failed, nothing having changed.
std::shared_ptr<DBPlayerEquipmentItem> storeRaisedItem(const UpgradeStep& step, const EquipmentModel& model) {
    const auto stored = model.m_Uid ? DBHelper::GetDBPlayerEquipmentFromDB(*model.m_Uid) : nullptr;
    if (!stored) {
        engine::log::error("{}: no equipment item \"{}\"; nothing was upgraded", step.rule,
                           model.m_Uid.value_or(""));
        return nullptr;
    }
    auto raised = std::make_shared<DBPlayerEquipmentItem>(*stored);
    raised->level += step.levels;
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            db.AddNewItem(raised);
            TaskCreator::AddTaskUpdateGameData();
            TaskCreator::AddTaskUpdatePlayerEquipmentItem(*raised);
        });
    } catch (const std::exception& e) {
        engine::log::error("{}: the item row could not be stored, nothing was upgraded: {}", step.rule,
                           e.what());
        return nullptr;
    }
    DBHelper::memoryCache.SaveItem(raised);
    return raised;
}

std::shared_ptr<OfflineLogic::BaseResponse> upgrade(const UpgradeStep& step,
                                                    const UpgradeEquipmentRequire& require,
                                                    const EquipmentModel& model) {
    auto gameData = currentGameData(step.rule);
    if (!gameData) return refused<OfflineLogic::BaseResponse>(ErrorCode::NO_PLAYER);
    if (!require.can_upgrade) return refused<OfflineLogic::BaseResponse>(require.error_code);
    const auto raised = storeRaisedItem(step, model);
    if (!raised) return refused<OfflineLogic::BaseResponse>(ErrorCode::SERVER_ERROR);
    DBHelper::DecreaseGold(gameData, step.gold, step.location);
    if (step.recordAchievement) GameAchievementUltis::RecordLevelEquipment(raised->level);
    if (step.material > 0) {
        const std::string key = model.GetTypeString();
        const int32_t before = MyUtils::GetMaterial(*gameData, key);
        MyUtils::AddMaterial(*gameData, key, -step.material);
        GameTracking::TrackAssetChangeElementDecrease("materials_" + key, step.location, before,
                                                      step.material);
    }
    DBHelper::SaveGameData(gameData, false);
    return succeeded<OfflineLogic::BaseResponse>();
}

}  // namespace

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoUpgradeEquipment(
    const UpgradeEquipmentRequire& require, EquipmentModel& model) {
    const UpgradeStep step{"DoUpgradeEquipment",
                           "upgrade_equipment",
                           static_cast<double>(DBHelper::GetEquipmentUpgradeByLevel(model.m_Level).price),
                           1,
                           require.need_material,
                           true};
    return upgrade(step, require, model);
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoUpgradeMaxEquipment(
    const UpgradeEquipmentRequire& require, EquipmentModel& model) {
    const UpgradeStep step{
        "DoUpgradeMaxEquipment", "upgrade_max_equipment",   static_cast<double>(require.max_need_gold),
        require.maxlevelup,      require.max_need_material, false};
    return upgrade(step, require, model);
}

std::shared_ptr<LevelDownResponse> OfflineLogic::DoLevelDown(EquipmentModel& model) {
    auto gameData = currentGameData("DoLevelDown");
    if (!gameData) return refused<LevelDownResponse>(ErrorCode::NO_PLAYER);
    if (!model.m_Uid || model.m_Uid->empty()) {
        engine::log::error("DoLevelDown: the item has no uid; nothing was refunded");
        return refused<LevelDownResponse>(ErrorCode::SERVER_ERROR);
    }
    const std::string uid = *model.m_Uid;
    const LevelDownEquipmentRequire refund = EquipmentUtils::GetLevelDownValue(model);
    // The deletion is queued for the server, so the device drops the row with it and keeps the refund.
    const auto stored = DBHelper::GetDBPlayerEquipmentFromDB(uid);
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            if (stored) db.DeleteItem(stored);
            TaskCreator::AddTaskUpdateGameData();
            TaskCreator::AddDeleteEquipmentItems({uid});
        });
    } catch (const std::exception& e) {
        engine::log::error("DoLevelDown: the item could not be deleted, nothing was refunded: {}", e.what());
        return refused<LevelDownResponse>(ErrorCode::SERVER_ERROR);
    }
    if (stored) DBHelper::memoryCache.DeleteId<DBPlayerEquipmentItem>(uid);
    DBHelper::IncreaseGold(gameData, refund.total_gold, "leveldown", nullptr, false);
    auto data = std::make_shared<LevelDownData>();
    data->gold = refund.total_gold;
    if (refund.total_material >= 1) {
        const std::string key = model.GetTypeString();
        const int32_t before = MyUtils::GetMaterial(*gameData, key);
        MyUtils::AddMaterial(*gameData, key, refund.total_material);
        GameTracking::TrackAssetChangeElementIncrease("materials_" + key, "leveldown", before,
                                                      refund.total_material);
        data->material.set(key, refund.total_material);
    }
    DBHelper::SaveGameData(gameData, false);
    auto reply = succeeded<LevelDownResponse>();
    reply->data = data;
    return reply;
}
