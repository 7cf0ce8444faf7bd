// The chest claim through the reward engine.
#include "game/rules/MiniEventChestClaim.h"

#include "engine/log/Log.h"
#include "game/core/EnumNames.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"

namespace MiniEventChestClaim {

// Pays out a chest by running tests that change nothing, then setting the claimed flag, granting
// the row's rewards under the tag built here and saving. The flag goes first so that the save
// includes it, and it is taken back when no grant results. The upload is queued only after a
// successful save. Every refusal is the same null, so a caller cannot tell the reasons apart.
std::string RewardSource(MiniEventType type) {
    return "mini_event_" + EnumToString(type) + "_reward";
}

std::shared_ptr<BaseRewardData> ClaimChest(MiniEventType type, const DBMiniEventReward& row) {
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return nullptr;
    // The points and the claimed flag are looked up by type, so a row of another event would be
    // tested against the wrong track.
    if (!row.IsProgressChest() || row.mini_event_name_code != MiniEventNameCode(type)) return nullptr;
    // Reaching the goal exactly is enough: with a goal of 100, 99 points are refused and 100 pass.
    if (DBHelper::GetPlayerMiniEventRewardPoint(type) < row.goal) return nullptr;
    if (DBHelper::IsMiniEventRewardChestClaim(type, row.index)) return nullptr;
    const std::string source = RewardSource(type);
    const auto gameData = rulereplies::currentGameData(source.c_str());
    if (!gameData || !gameData->data) return nullptr;
    DBHelper::SetMiniEventRewardChestClaim(type, row.index, true);
    // Reading the flag back shows whether it was kept; without it the same chest could be paid
    // again.
    if (!DBHelper::IsMiniEventRewardChestClaim(type, row.index)) return nullptr;  // no state to hold the flag
    const std::shared_ptr<OfferData> offer = rulereplies::offerOf(row.rewards);
    const OrderedMap<std::string, std::string> custom{{"reward_index", std::to_string(row.index)}};
    const std::shared_ptr<BaseRewardData> grant =
        offer ? OfflineLogic::GetReward(*offer, gameData, source, &custom) : nullptr;
    // Rewards that give no offer end here too, as grant is then null without GetReward being
    // called.
    if (!grant) {
        engine::log::error("{}: the grant failed; the chest stays unclaimed", source);
        DBHelper::SetMiniEventRewardChestClaim(type, row.index, false);
        return nullptr;
    }
    if (!rulereplies::saveGrant(source.c_str(), gameData, *grant)) return nullptr;
    TaskCreator::AddTaskUpdateGameData();
    return grant;
}

}  // namespace MiniEventChestClaim
