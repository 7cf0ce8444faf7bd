// The gloves rules: the enhance status of a pair, its enhance with gloves material, and the dismantles of
// one pair or every pair back into gloves material.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesModel.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

constexpr int32_t kMaxEnhanceLevel = 10;
constexpr const char* kAsset = "gloves_material";

// The progress record, or the refusal of reply type R when there is none.
template <class R>
std::shared_ptr<DBGameData> progressOf(const char* rule, std::shared_ptr<R>& refusal) {
    auto gameData = currentGameData(rule);
    if (!gameData) {
        refusal = refused<R>(ErrorCode::NO_PLAYER);
    } else if (!gameData->data) {
        engine::log::error("{}: the game data has no progress record; nothing was applied", rule);
        refusal = refused<R>(ErrorCode::SERVER_ERROR);
        gameData.reset();
    }
    return gameData;
}

// Deletes the rows with their two uploads in one commit; false (logged) when that failed, nothing changed.
bool deleteWithUploads(const char* rule, const std::vector<std::string>& uids) {
    try {
        DBHelper::DeletePlayerGlovesIds(uids, [&] {
            TaskCreator::AddTaskUpdateGameData();
            TaskCreator::AddDeleteGlovesItems(uids);
        });
        return true;
    } catch (const std::exception& e) {
        engine::log::error("{}: the gloves could not be deleted, nothing was dismantled: {}", rule, e.what());
        return false;
    }
}

}  // namespace

std::shared_ptr<GlovesUpgradeStatus> OfflineLogic::CheckUpgradeGloves(const GlovesModel& model) {
    auto status = std::make_shared<GlovesUpgradeStatus>();
    const int32_t level = model.m_EnhanceLevel;
    const auto rarity = static_cast<int32_t>(model.m_Rarity);
    status->material_dismantle_cost = DBHelper::GetGlovesDismantleCost(level, rarity);
    if (level >= kMaxEnhanceLevel) {
        status->error_code = ErrorCode::GLOVES_MAX_ENHANCE_LEVEL;
        return status;
    }
    status->material_enhance_cost = DBHelper::GetGlovesUpgradeCost(level, rarity);
    const auto gameData = DBHelper::GetGameData();
    const int32_t held = gameData && gameData->data ? gameData->data->gloves_material : 0;
    status->can_upgrade = held >= status->material_enhance_cost;
    if (!status->can_upgrade) status->error_code = ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL;
    return status;
}

std::shared_ptr<EnhanceGlovesResponse> OfflineLogic::DoEnhanceGloves(const GlovesModel& model,
                                                                     const GlovesUpgradeStatus& status) {
    if (status.error_code == ErrorCode::GLOVES_MAX_ENHANCE_LEVEL ||
        status.error_code == ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL)
        return refused<EnhanceGlovesResponse>(status.error_code);
    std::shared_ptr<EnhanceGlovesResponse> refusal;
    auto gameData = progressOf("DoEnhanceGloves", refusal);
    if (!gameData) return refusal;
    const auto stored = model.uid ? DBHelper::GetDBPlayerGlovesByUid(*model.uid) : nullptr;
    if (!stored) return refused<EnhanceGlovesResponse>(0);
    auto raised = std::make_shared<DBPlayerGloves>(*stored);
    raised->enhance_level += 1;
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            db.AddNewItem(raised);
            TaskCreator::AddTaskUpdateGameData();
            TaskCreator::AddTaskUpdatePlayerGlovesItem(*raised);
        });
    } catch (const std::exception& e) {
        engine::log::error("DoEnhanceGloves: the gloves row could not be stored, nothing was enhanced: {}",
                           e.what());
        return refused<EnhanceGlovesResponse>(ErrorCode::SERVER_ERROR);
    }
    DBHelper::memoryCache.SaveItem(raised);
    DBUserProperty& data = *gameData->data;
    const int32_t before = data.gloves_material;
    data.gloves_material -= status.material_enhance_cost;
    GameTracking::TrackAssetChangeElementDecrease(kAsset, "enhance_gloves", before,
                                                  status.material_enhance_cost);
    DBHelper::SaveGameData(gameData, false);
    auto reply = succeeded<EnhanceGlovesResponse>();
    reply->res_gloves = JsonForm::ToJson(*DBHelper::GetGlovesModelFromPlayerGloves(*raised));
    return reply;
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoDismantleGloves(
    const GlovesModel& model, const GlovesUpgradeStatus& status) {
    std::shared_ptr<BaseResponse> refusal;
    auto gameData = progressOf("DoDismantleGloves", refusal);
    if (!gameData) return refusal;
    if (!model.uid || !DBHelper::GetDBPlayerGlovesByUid(*model.uid)) return refused<BaseResponse>(0);
    if (!deleteWithUploads("DoDismantleGloves", {*model.uid}))
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    DBUserProperty& data = *gameData->data;
    const int32_t before = data.gloves_material;
    data.gloves_material += status.material_dismantle_cost;
    GameTracking::TrackAssetChangeElementIncrease(kAsset, "dismantle_gloves", before,
                                                  status.material_dismantle_cost);
    DBHelper::SaveGameData(gameData, false);
    auto reply = succeeded<BaseResponse>();
    reply->resourceNeed = status.material_dismantle_cost;
    return reply;
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoDismantleAllGloves() {
    std::shared_ptr<BaseResponse> refusal;
    auto gameData = progressOf("DoDismantleAllGloves", refusal);
    if (!gameData) return refusal;
    const auto rows = DBHelper::GetListDBPlayerGloves();
    if (rows.empty()) return refused<BaseResponse>(0);
    int32_t total = 0;
    std::vector<std::string> uids;
    for (const auto& row : rows) {
        if (!row) continue;
        total += DBHelper::GetGlovesDismantleCost(row->enhance_level, row->rarity);
        uids.push_back(row->uid.value_or(""));
    }
    if (!deleteWithUploads("DoDismantleAllGloves", uids))
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    DBUserProperty& data = *gameData->data;
    const int32_t before = data.gloves_material;
    data.gloves_material += total;
    data.RemoveEquippedGloves();
    GameTracking::TrackAssetChangeElementIncrease(kAsset, "dismantle_gloves", before, total);
    DBHelper::SaveGameData(gameData, false);
    auto reply = succeeded<BaseResponse>();
    reply->resourceNeed = total;
    return reply;
}
