// The trait re-roll of the unlocked trait slots, paid in trait material.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/TraitUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/GearResponses.h"
#include "game/services/GameTracking.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// Re-rolls chosen trait slots for trait material. DoSummonTrait prices the request by the number
// of slots kept, rolls one trait for each slot named, and writes the new traits and the payment
// into the player's data with one save. Its refusals all come before the first change, so a
// refused roll costs nothing.
constexpr size_t kTraitSlots = 5;

}  // namespace

std::shared_ptr<TraitSummonResponse> OfflineLogic::DoSummonTrait(
    const std::vector<int32_t>& list_index_change, const std::vector<std::shared_ptr<DBTrait>>& data,
    const std::vector<float>& list_rate, const std::vector<int32_t>& list_price) {
    if (list_index_change.empty()) return refused<TraitSummonResponse>(ErrorCode::TRAIT_CHANGE_NULL);
    auto gameData = currentGameData("DoSummonTrait");
    if (!gameData || !gameData->data) return refused<TraitSummonResponse>(ErrorCode::NO_PLAYER);
    // The price list is indexed by the number of slots kept: more than five slots have no price.
    if (list_index_change.size() > kTraitSlots) {
        engine::log::error("DoSummonTrait: {} slots to change, at most {}; nothing was rolled",
                           list_index_change.size(), kTraitSlots);
        return refused<TraitSummonResponse>(0);
    }
    const std::vector<int32_t> prices =
        list_price.empty() ? TraitUtils::GetListTraitChangePrice() : list_price;
    // Changing 2 slots keeps 3 and takes price entry 3; changing all five takes entry 0. The size
    // check above keeps this unsigned subtraction from wrapping round to a huge index.
    const size_t index = kTraitSlots - list_index_change.size();
    if (index >= prices.size()) {
        engine::log::error("DoSummonTrait: the price list has no entry {}; nothing was rolled", index);
        return refused<TraitSummonResponse>(0);
    }
    const int32_t price = prices[index];
    if (!isChargeable(price))
        return refusedForBadPrice<TraitSummonResponse>("DoSummonTrait", "trait price", price,
                                                       ErrorCode::TRAIT_NOT_ENOUGH_MATERIAL);
    DBUserProperty& progress = *gameData->data;
    if (progress.trait_material < price)
        return refused<TraitSummonResponse>(ErrorCode::TRAIT_NOT_ENOUGH_MATERIAL);
    const auto count = static_cast<int32_t>(list_index_change.size());
    // Rolled before the material is taken, so a roll that comes back short can return with nothing
    // to undo.
    const std::vector<TraitModel> rolled = TraitUtils::GetSummonTrait(count, data, list_rate);
    // A rank without trait rows gives no trait: a roll short of a slot changes nothing.
    if (rolled.size() != list_index_change.size()) return refused<TraitSummonResponse>(0);

    auto reply = succeeded<TraitSummonResponse>();
    // Results pair with slots by position: for slots {1, 4} the first roll goes to slot 1 and the
    // second to slot 4. A trait without a namecode stores an empty text in its slot.
    for (size_t i = 0; i < rolled.size(); ++i) {
        const int32_t slot = list_index_change[i];
        reply->list_summon.set(slot, JsonForm::ToJson(rolled[i]));
        progress.SetTrait(slot, rolled[i].namecode.value_or(""));
    }
    // Kept because tracking reports the amount held before the payment.
    const int32_t before = progress.trait_material;
    progress.trait_material = before - price;
    // progress refers into gameData, so this one save carries both the new traits and the reduced
    // material.
    DBHelper::SaveGameData(gameData, false);
    GameTracking::TrackAssetChangeElementDecrease("trait_material", "summon_trait", before, price);
    reply->material_require = price;
    return reply;
}
