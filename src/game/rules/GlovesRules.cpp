// The gloves rules: the enhance status of a pair, its enhance with gloves material, and the dismantles of
// one pair or every pair back into gloves material.
#include <cstdint>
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
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// Prices, enhances and dismantles gloves against the gloves material held in the progress record.
// CheckUpgradeGloves fills a status with the costs and an error code, and the caller hands that
// status back to DoEnhanceGloves or DoDismantleGloves. Both dismantle calls end in the shared
// dismantle step. A change is first made to the shared game data and then committed through
// saveStep together with the row writes and their uploads. The memory cache and the tracking
// follow only after that commit has succeeded.
constexpr int32_t kMaxEnhanceLevel = 10;
constexpr const char* kAsset = "gloves_material";

// Adds `refund` gloves material for the rows, then deletes them with their two uploads and the game data in
// one commit; false (logged) when that failed, the game data put back and nothing deleted.
bool dismantle(const char* rule, const std::shared_ptr<DBGameData>& gameData,
               const RecordList<DBPlayerGloves>& rows, int32_t refund) {
    // The ids are gathered up front because the delete upload and the cache removal work by id,
    // while the database delete takes the row itself.
    std::vector<std::string> uids;
    for (const auto& row : rows)
        uids.push_back(row->getId());
    DBUserProperty& data = *gameData->data;
    const int32_t before = data.gloves_material;
    data.gloves_material = before + refund;
    DBService& db = DBService::getInstance();
    // The material is already raised when this step runs, so the refund and the deletions stand or
    // fall together: no pair is gone without its refund, and no refund is kept beside a pair that
    // still exists.
    const bool saved = saveStep(rule, gameData, [&] {
        for (const auto& row : rows)
            db.DeleteItem(row);
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddDeleteGlovesItems(uids);
    });
    if (!saved) return false;
    // Must stay after the commit. Dropping the pairs earlier would hide them from the player if
    // the save failed, although their rows were still stored.
    DBHelper::memoryCache.DeleteIds<DBPlayerGloves>(uids);
    GameTracking::TrackAssetChangeElementIncrease(kAsset, "dismantle_gloves", before, refund);
    return true;
}

}  // namespace

std::shared_ptr<GlovesUpgradeStatus> OfflineLogic::CheckUpgradeGloves(const GlovesModel& model) {
    auto status = std::make_shared<GlovesUpgradeStatus>();
    const int32_t level = model.m_EnhanceLevel;
    const auto rarity = static_cast<int32_t>(model.m_Rarity);
    // Set before the level check, so a pair at the cap still gets its dismantle cost even though
    // it can't be enhanced.
    status->material_dismantle_cost = DBHelper::GetGlovesDismantleCost(level, rarity);
    // Level 9 passes and can be raised to 10; level 10 stops here, with the enhance cost and
    // can_upgrade left at their initial values.
    if (level >= kMaxEnhanceLevel) {
        status->error_code = ErrorCode::GLOVES_MAX_ENHANCE_LEVEL;
        return status;
    }
    status->material_enhance_cost = DBHelper::GetGlovesUpgradeCost(level, rarity);
    const auto gameData = DBHelper::GetGameData();
    // Missing game data or a missing progress record counts as holding nothing, so the status
    // reports a shortage instead of failing.
    const int32_t held = gameData && gameData->data ? gameData->data->gloves_material : 0;
    status->can_upgrade = held >= status->material_enhance_cost;
    if (!status->can_upgrade) status->error_code = ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL;
    return status;
}

// Uses the status only to refuse early. The level, price and holding are all read again below, and
// the charge and the raised row go into one save step.
std::shared_ptr<EnhanceGlovesResponse> OfflineLogic::DoEnhanceGloves(const GlovesModel& model,
                                                                     const GlovesUpgradeStatus& status) {
    if (status.error_code == ErrorCode::GLOVES_MAX_ENHANCE_LEVEL ||
        status.error_code == ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL)
        return refused<EnhanceGlovesResponse>(status.error_code);
    std::shared_ptr<EnhanceGlovesResponse> refusal;
    auto gameData = gameDataWithProgress("DoEnhanceGloves", refusal);
    if (!gameData) return refusal;
    // A model without a uid never reaches the lookup and is refused with code 0, the same as a uid
    // that finds no row.
    const auto stored = model.uid ? DBHelper::GetDBPlayerGlovesByUid(*model.uid) : nullptr;
    if (!stored) return refused<EnhanceGlovesResponse>(0);
    // The cap and the cost of the stored level, not of the status: a status used twice buys one level.
    if (stored->enhance_level >= kMaxEnhanceLevel)
        return refused<EnhanceGlovesResponse>(ErrorCode::GLOVES_MAX_ENHANCE_LEVEL);
    // Priced from the stored row: if the status was made at level 4 and the row has since reached
    // 5, the level 5 cost is charged.
    const int32_t cost = DBHelper::GetGlovesUpgradeCost(stored->enhance_level, stored->rarity);
    if (!isChargeable(cost))
        return refusedForBadPrice<EnhanceGlovesResponse>("DoEnhanceGloves", "gloves enhance cost", cost,
                                                         ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL);
    DBUserProperty& data = *gameData->data;
    const int32_t before = data.gloves_material;
    if (before < cost) return refused<EnhanceGlovesResponse>(ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL);
    // The raise is made on a copy, so the looked-up row keeps its level if the save fails. The
    // copy enters the cache only after the commit.
    auto raised = std::make_shared<DBPlayerGloves>(*stored);
    raised->enhance_level += 1;
    data.gloves_material = before - cost;
    DBService& db = DBService::getInstance();
    const bool saved = saveStep("DoEnhanceGloves", gameData, [&] {
        db.AddNewItem(raised);
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddTaskUpdatePlayerGlovesItem(*raised);
    });
    if (!saved) return refused<EnhanceGlovesResponse>(ErrorCode::SERVER_ERROR);
    DBHelper::memoryCache.SaveItem(raised);
    GameTracking::TrackAssetChangeElementDecrease(kAsset, "enhance_gloves", before, cost);
    auto reply = succeeded<EnhanceGlovesResponse>();
    // Built from the raised row, so the caller receives the new level and not the one in the model
    // it passed in.
    reply->res_gloves = JsonForm::ToJson(*DBHelper::GetGlovesModelFromPlayerGloves(*raised));
    return reply;
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoDismantleGloves(
    const GlovesModel& model, const GlovesUpgradeStatus& status) {
    std::shared_ptr<BaseResponse> refusal;
    auto gameData = gameDataWithProgress("DoDismantleGloves", refusal);
    if (!gameData) return refusal;
    const auto stored = model.uid ? DBHelper::GetDBPlayerGlovesByUid(*model.uid) : nullptr;
    if (!stored) return refused<BaseResponse>(0);
    const int32_t refund = status.material_dismantle_cost;
    if (!isChargeable(refund))
        return refusedForBadPrice<BaseResponse>("DoDismantleGloves", "gloves dismantle cost", refund, 0);
    if (!dismantle("DoDismantleGloves", gameData, {stored}, refund))
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<BaseResponse>();
    // On a dismantle this field carries the material paid out, not a price.
    reply->resourceNeed = refund;
    return reply;
}

// Works in two passes: it first collects and prices the rows without changing anything, then
// dismantles them as one batch with one summed refund.
std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoDismantleAllGloves() {
    std::shared_ptr<BaseResponse> refusal;
    auto gameData = gameDataWithProgress("DoDismantleAllGloves", refusal);
    if (!gameData) return refusal;
    RecordList<DBPlayerGloves> rows;
    // Summed in 64 bits so that many refunds can't wrap before the range check below.
    int64_t total = 0;
    for (const auto& row : DBHelper::GetListDBPlayerGloves()) {
        if (!row) continue;
        const int32_t refund = DBHelper::GetGlovesDismantleCost(row->enhance_level, row->rarity);
        // One unusable cost refuses the whole batch. Nothing has been changed at this point, so
        // there is nothing to undo.
        if (!isChargeable(refund))
            return refusedForBadPrice<BaseResponse>("DoDismantleAllGloves", "gloves dismantle cost", refund,
                                                    0);
        total += refund;
        rows.push_back(row);
    }
    if (rows.empty()) return refused<BaseResponse>(0);
    // Compares with the room left instead of adding first. With 2147483000 held the room is 647,
    // so a total of 700 is refused and 647 still passes.
    if (total > INT32_MAX - int64_t{gameData->data->gloves_material}) {
        engine::log::error(
            "DoDismantleAllGloves: the refund would overflow the gloves material; nothing was "
            "dismantled");
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    }
    // Done once every check has passed and before the save step, so the cleared equipment belongs
    // to the same change as the deleted rows.
    gameData->data->RemoveEquippedGloves();
    if (!dismantle("DoDismantleAllGloves", gameData, rows, static_cast<int32_t>(total)))
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<BaseResponse>();
    reply->resourceNeed = static_cast<int32_t>(total);
    return reply;
}
