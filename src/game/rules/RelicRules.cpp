// The relic rules: equip, the enhance check and step, and the summon of the next relic.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/GearResponses.h"
#include "game/services/GameTracking.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// Equips, summons and enhances relics on the current player's progress record, and saves the game
// data after a change. A summon takes its code from GetNextRelicSummon, pays in relic_material and
// may fill an empty slot of the current loadout. Enhancing takes two steps: CheckUpgradeRelic
// makes a status, and DoEnhanceRelic tests it against the live level and material before applying
// it. A refused call leaves level and material as they were. The helper below reads a missing code
// or a missing owned list as not owned.
bool owns(const DBUserProperty& progress, const std::optional<std::string>& code) {
    return code && progress.list_owned_relic && progress.list_owned_relic->contains(*code);
}

}  // namespace

void OfflineLogic::DoEquipRelic(RelicClass relicClass, const std::string& namecode) {
    auto gameData = currentGameData("DoEquipRelic");
    if (!gameData || !gameData->data) return;
    // Tested before SetEquippedRelic, so a missing loadout ends in a log line without a save.
    const auto loadout = gameData->data->GetCurrentRelicLoadout();
    if (!loadout) {
        engine::log::error("DoEquipRelic: there is no relic loadout {}; nothing was equipped",
                           gameData->data->current_relic_loadout_index);
        return;
    }
    gameData->data->SetEquippedRelic(relicClass, namecode);
    DBHelper::SaveGameData(gameData, false);
}

// For callers that hold just the model: the row is looked up by the model's namecode in the whole
// relic list.
std::shared_ptr<RelicUpgradeStatus> OfflineLogic::CheckUpgradeRelic(const RelicModel& model) {
    return CheckUpgradeRelic(DBHelper::GetGameData(), model,
                             DBHelper::GetDBRelicByNamecode(model.namecode, DBHelper::GetListDBRelic()));
}

std::shared_ptr<RelicUpgradeStatus> OfflineLogic::CheckUpgradeRelic(const RelicModel& model,
                                                                    const std::shared_ptr<DBRelic>& row) {
    return CheckUpgradeRelic(DBHelper::GetGameData(), model, row);
}

// The form the other two end in. The status describes the moment of the call, which is why
// DoEnhanceRelic compares level and material again.
std::shared_ptr<RelicUpgradeStatus> OfflineLogic::CheckUpgradeRelic(
    const std::shared_ptr<DBGameData>& gameData, const RelicModel& model,
    const std::shared_ptr<DBRelic>& row) {
    return std::make_shared<RelicUpgradeStatus>(RelicUtils::CheckUpgradeRelic(gameData, model, row));
}

// Goes through the classes in numeric order from Mask to Necklace and draws among the unowned
// codes of the first class that has one. While a Mask relic is missing, no later class can come
// up. "FULL" stands for nothing left to draw and also for a missing progress record.
std::string OfflineLogic::GetNextRelicSummon() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return "FULL";
    const auto rows = DBHelper::GetListDBRelic();
    for (int32_t relicClass = static_cast<int32_t>(RelicClass::Mask);
         relicClass <= static_cast<int32_t>(RelicClass::Necklace); ++relicClass) {
        std::vector<std::string> unowned;
        for (const auto& row : rows)
            if (row && row->relic_class == relicClass && row->namecode &&
                !owns(*gameData->data, row->namecode))
                unowned.push_back(*row->namecode);
        // The test keeps Below from being asked for a draw among zero entries.
        if (!unowned.empty())
            return unowned[static_cast<size_t>(EconomyRandom::Stream().Below(unowned.size()))];
    }
    return "FULL";
}

// Everything that can refuse is decided before the first change. The code is drawn ahead of the
// price check, so a call refused for lack of material has already used the random stream.
std::shared_ptr<RelicSummonResponse> OfflineLogic::DoSummonRelic() {
    auto gameData = currentGameData("DoSummonRelic");
    if (!gameData || !gameData->data) return refused<RelicSummonResponse>(ErrorCode::NO_PLAYER);
    DBUserProperty& progress = *gameData->data;
    const std::string code = GetNextRelicSummon();
    if (code == "FULL") return refused<RelicSummonResponse>(ErrorCode::RELIC_ALREADY_SUMMON_ALL);
    const double price = RelicUtils::GetRelicSummonCost();
    if (!isChargeable(price))
        return refusedForBadPrice<RelicSummonResponse>("DoSummonRelic", "summon price", price,
                                                       ErrorCode::RELIC_NOT_ENOUGH_MATERIAL);
    if (price > heldAmount(progress.relic_material)) {
        auto reply = refused<RelicSummonResponse>(ErrorCode::RELIC_NOT_ENOUGH_MATERIAL);
        reply->material_require = price;
        return reply;
    }
    progress.SetRelicLevel(code, 1);
    const auto row = DBHelper::GetDBRelicByNamecode(code, DBHelper::GetListDBRelic());
    if (row)
        if (const auto loadout = progress.GetCurrentRelicLoadout()) {
            const std::optional<std::string>* equipped =
                loadout->equipped_relic ? loadout->equipped_relic->get(row->relic_class) : nullptr;
            // A class without an entry, an entry without a text and an empty text all count as a
            // free slot; a relic already worn stays. Without a row or a loadout the summon still
            // succeeds, just unequipped.
            if (!equipped || !*equipped || (*equipped)->empty())
                progress.SetEquippedRelic(row->relic_class, code);
        }
    // Kept because the tracking call takes the old balance and the change: with 500 held and a
    // price of 120, 380 is stored while 500 and 120 are tracked.
    const double before = progress.relic_material;
    progress.relic_material = before - price;
    DBHelper::SaveGameData(gameData, false);
    GameTracking::TrackAssetChangeElementDecrease("relic_material", "summon_relic", before, price);

    auto reply = succeeded<RelicSummonResponse>();
    reply->namecode = code;
    reply->material_require = price;
    return reply;
}

void OfflineLogic::DoEnhanceRelic(const RelicUpgradeStatus& status, const std::string& namecode,
                                  int32_t level) {
    auto gameData = currentGameData("DoEnhanceRelic");
    if (!gameData || !gameData->data) return;
    DBUserProperty& progress = *gameData->data;
    // The status was taken at `level`: once the relic is past it (the same status used twice) it buys
    // nothing more, and a cost the material does not cover is not taken.
    const double cost = status.material_require;
    const double before = progress.relic_material;
    // Written as !(before >= cost) and not as before < cost, so that a NaN balance is refused too.
    if (status.relic_status != RelicStatus::LevelUp || !status.can_upgrade ||
        progress.GetRelicLevel(namecode) != level || !isChargeable(cost) || !(before >= cost)) {
        engine::log::error(
            "DoEnhanceRelic: {} at level {} cannot be enhanced for {} of {} material; nothing "
            "was applied",
            namecode, progress.GetRelicLevel(namecode), cost, before);
        return;
    }
    // The test above made `level` equal to the stored level. A status taken at level 3 raises the
    // relic to 4; using it again with 3 finds 4 and stops at the log.
    progress.SetRelicLevel(namecode, level + 1);
    progress.relic_material = before - cost;
    GameTracking::TrackAssetChangeElementDecrease("relic_material", "enhance_relic", before, cost);
    DBHelper::SaveGameData(gameData, false);
}
