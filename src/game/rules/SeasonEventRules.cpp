// The season event's wheel: a weighted draw over the wheel's slots and a spin paid with one token.
#include <memory>
#include <string>
#include <vector>

#include "game/core/EconomyRandom.h"
#include "game/database/DBHelper.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/services/TkGameLog.h"

using DataServices::API::Response::SeasonEventSpinResponse;

using namespace rulereplies;

// Adds up the weights in list order and returns the first slot whose running sum passes `r`. With
// weights 10, 30 and 60, an `r` of 9.5 picks the first slot, 10 the second and 40 the third; 100
// picks none and gives null. The strict comparison keeps a slot of weight 0 from winning for any
// `r` from 0 up.
std::shared_ptr<DBSeasonEventItem> OfflineLogic::SeasonEventSpinRewardAt(
    const std::vector<std::shared_ptr<DBSeasonEventItem>>& slots, float r) {
    float running = 0;
    for (const auto& slot : slots) {
        if (!slot) continue;
        running += slot->Weight();
        if (running > r) return slot;
    }
    return nullptr;
}

std::shared_ptr<DBSeasonEventItem> OfflineLogic::GetRandomSeasonEventSpinReward() {
    const RecordList<DBSeasonEventItem> slots = DBHelper::GetList<DBSeasonEventItem>();
    if (slots.empty()) return nullptr;
    // The total and the walk use the same list, so the drawn number fits the running sums it is
    // compared with.
    const float total = DBSeasonEventItem::WeightSum(slots);
    return SeasonEventSpinRewardAt(slots, EconomyRandom::Stream().Range(0.0f, total));
}

std::shared_ptr<SeasonEventSpinResponse> OfflineLogic::SpinSeasonEvent() {
    auto gameData = currentGameData("SpinSeasonEvent");
    if (!gameData) return refused<SeasonEventSpinResponse>(ErrorCode::NO_PLAYER);
    // Without a token there is nothing to spin with: the balance never goes below 0.
    if (DBHelper::GetSeasonEventData(false)->season_event_token < 1)
        return refused<SeasonEventSpinResponse>(0);
    // Drawn before anything is changed, so an empty wheel or a draw that picks no slot costs no
    // token.
    auto slot = GetRandomSeasonEventSpinReward();
    if (!slot) return refused<SeasonEventSpinResponse>(0);

    std::vector<ItemRewardDataConfig> rewards = slot->item_data.value_or(std::vector<ItemRewardDataConfig>{});
    const std::shared_ptr<OfferData> offer =
        ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
    // A slot that yields no offer is granted as an empty one, and the spin is still counted and
    // paid.
    std::shared_ptr<BaseRewardData> grant =
        GetReward(offer ? *offer : OfferData{}, gameData, "season_event_spin", nullptr);
    if (!grant) return refused<SeasonEventSpinResponse>(ErrorCode::NO_PLAYER);

    // The token is taken only once the grant exists, yet ahead of saveGrant, so the spent token,
    // the counters and the reward are committed or put back together.
    auto state = DBHelper::GetSeasonEventData(false);
    state->season_event_token -= 1;
    state->total_spin_time += 1;
    state->today_spin += 1;
    if (!saveGrant("SpinSeasonEvent", gameData, *grant))
        return refused<SeasonEventSpinResponse>(ErrorCode::SERVER_ERROR);
    TaskCreator::AddTaskUpdateGameData();

    AnalyticsParams params;
    params.set("location", "season_event_spin");
    TkGameLog::LogEvent("get_season_event_spin_reward", params);
    auto reply = succeeded<SeasonEventSpinResponse>();
    reply->data = std::move(grant);
    // Tells the caller which slot was drawn, next to what it gave.
    reply->reward_id = slot->item_id;
    return reply;
}
