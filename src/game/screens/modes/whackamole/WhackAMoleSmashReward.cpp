// The smash-point reward through the reward engine.
#include "game/screens/modes/whackamole/WhackAMoleSmashReward.h"

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"

namespace WhackAMoleSmashReward {

// Turns a finished game's score into a tier, grants that tier's rewards and adds the score to the
// running total. ChooseTier expects rows in ascending goal order: with goals 10, 20 and 50, a
// score of 25 gives index 1, 70 gives index 2 and 5 gives none. GetSmashPointReward changes the
// game data in memory first and then commits it through saveGrant, so its result has a grant only
// after a successful save.
std::optional<size_t> ChooseTier(const RecordList<DBMiniEventReward>& tiers, int32_t score) {
    if (tiers.empty()) return std::nullopt;
    // The walk below would hand a score under every goal the top tier.
    if (!tiers.front() || score < tiers.front()->goal) return std::nullopt;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (i + 1 == tiers.size()) return i;
        if (!tiers[i] || !tiers[i + 1]) continue;
        if (score >= tiers[i]->goal && score < tiers[i + 1]->goal) return i;
    }
    return std::nullopt;
}

Grant GetSmashPointReward(const RecordList<DBMiniEventReward>& tiers, int32_t score) {
    Grant result;
    const std::optional<size_t> tier = ChooseTier(tiers, score);
    // No tier still yields an empty offer, so a low score passes through the same steps and counts
    // towards the total.
    result.offer = tier ? rulereplies::offerOf(tiers[*tier]->rewards) : std::make_shared<OfferData>();
    if (!result.offer) result.offer = std::make_shared<OfferData>();
    const auto gameData = rulereplies::currentGameData(kSource);
    // The caller gets the offer here, but a null grant and a total of 0.
    if (!gameData || !gameData->data) return result;
    auto& stored = gameData->data->mini_event_whackamole_data;
    if (!stored) stored = std::make_shared<WhackAMoleData>();
    WhackAMoleData& whack = *stored;
    result.grant = OfflineLogic::GetReward(*result.offer, gameData, kSource, nullptr);
    // Added before saveGrant, so that the total and the grant are stored together.
    whack.total_point += score;
    result.totalPoint = whack.total_point;
    if (!result.grant || !rulereplies::saveGrant(kSource, gameData, *result.grant)) {
        engine::log::error("{}: the grant of a score of {} was not stored", kSource, score);
        // A null grant tells the caller that nothing was stored, even though the offer is still
        // filled in.
        result.grant.reset();
        // The failed commit put the game data back as it was found.
        const auto restored = DBHelper::GetGameData();
        result.totalPoint = restored && restored->data && restored->data->mini_event_whackamole_data
                                ? restored->data->mini_event_whackamole_data->total_point
                                : 0;
        return result;
    }
    // Queued only once the save has succeeded.
    TaskCreator::AddTaskUpdateGameData();
    return result;
}

}  // namespace WhackAMoleSmashReward
