// The patrol grants, each applied to the cached game data and committed with the grant's rows.
#include "game/rules/PatrolRules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/OfferData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GameTracking.h"

namespace PatrolRules {

namespace {

// Together the two limits fill the shard list at 720 minutes (36 × 20); minutes beyond that add no
// shard.
constexpr int32_t kMinutesPerShard = 20;
constexpr int32_t kMaxShards = 36;

// Copies the entries into a separate map for the offer, so clearing the saved list later does not
// empty the offer. The second tuple element is the count, and entries with a count of zero or less
// are left out.
OrderedMap<std::string, ShardEntry> offerShards(const PatrolShards& shards) {
    OrderedMap<std::string, ShardEntry> out;
    for (const auto& [name, entry] : shards)
        if (std::get<1>(entry) > 0)
            out.set(name, ShardEntry{std::get<0>(entry), std::get<1>(entry), std::get<2>(entry)});
    return out;
}

// Creates the list when the patrol has none, so callers can read, add and clear without a check.
// The result refers into the patrol record itself, and changes made through it are changes to the
// game data.
PatrolShards& savedShards(PatrolData& patrol) {
    if (!patrol.list_patrol_equipment) patrol.list_patrol_equipment.emplace();
    return *patrol.list_patrol_equipment;
}

// The notice of a full patrol, 720 minutes on; it needs the notification service of a running world. A
// failure to schedule is logged and costs the collection nothing.
void scheduleFullPatrolNotice() {
    if (engine::World::current() == nullptr) {
        SimpleLog::Log("Patrol: no notification service; the full-patrol notice is not scheduled");
        return;
    }
    try {
        MyLocalNotificationManager::SendNoti_Patrol(DBHelper::kMaxPatrolMinutes);
    } catch (const std::exception& e) {
        SimpleLog::Log(std::string("Patrol: the full-patrol notice was not scheduled: ") + e.what());
    }
}

}  // namespace

// Draws only the difference between what the minutes call for and what is already saved, so
// repeated calls do not draw twice. At 130 minutes the target is 130 / 20 = 6; with 4 shards saved
// it draws 2, and a second call at the same minute finds nothing missing and returns an empty
// list.
PatrolShards AccrueShards() {
    PatrolShards drawn;
    const int32_t minutes = DBHelper::GetPatrolLevel();
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->patrol_data || minutes <= 0) return drawn;
    PatrolShards& saved = savedShards(*gameData->data->patrol_data);
    const int32_t target = std::min(minutes / kMinutesPerShard, kMaxShards);
    const int32_t missing = target - PatrolUtils::CountShards(saved);
    if (missing <= 0) return drawn;
    const int32_t level = gameData->data->GetSummonLevel(OfflineLogic::SUMMON_GEAR);
    for (const auto& [name, shard] : OfflineLogic::GetAllTypeEquipmentShard(level, missing, 0)) {
        drawn.set(name, {shard.Item1, shard.Item2, shard.Item3});
        // A name already on the list gains the new count, while a new name is added whole. The
        // drawn list records just this call's share, so with 3 held and 2 drawn the saved entry
        // reads 5 and the returned one 2.
        if (PatrolData::PatrolEquipment* held = saved.get(name))
            std::get<1>(*held) += shard.Item2;
        else
            saved.set(name, {shard.Item1, shard.Item2, shard.Item3});
    }
    DBHelper::SaveGameData(gameData, false);
    return drawn;
}

// Builds the offer from the state before the restart, grants it, then restarts the patrol and
// commits everything together. The result is filled in only after the commit, so a null grant
// tells the caller that nothing was collected, whichever step stopped it.
Collection CollectPatrol() {
    const char* rule = "CollectPatrol";
    Collection result;
    const int32_t minutes = DBHelper::GetPatrolLevel();
    if (minutes <= 0) return result;
    const std::shared_ptr<DBGameData> gameData = rulereplies::currentGameData(rule);
    if (!gameData || !gameData->data || !gameData->data->patrol_data) return result;
    PatrolData& patrol = *gameData->data->patrol_data;
    OfferData offer;
    offer.gold = DBHelper::GetPatrolGoldReward(minutes);
    offer.shards = offerShards(savedShards(patrol));
    std::shared_ptr<BaseRewardData> grant =
        OfflineLogic::GetReward(offer, gameData, "reward_patrol", nullptr);
    if (!grant) return result;
    // Kept for the error line alone, since the next statement overwrites the start time.
    const engine::DateTime previousStart = patrol.last_receive;
    // The new start and the emptied list are set before saveGrant so that they are stored with the
    // reward. Stored apart, a stop between the two writes could pay the same minutes twice or lose
    // them.
    patrol.last_receive = MyTimeManager::GetTimeNow().second;
    savedShards(patrol).clear();
    if (!rulereplies::saveGrant(rule, gameData, *grant)) {
        engine::log::error("{}: the collection was not stored; the patrol from {} stays", rule,
                           previousStart.ToIsoText());
        return result;
    }
    // Comes after the commit, so a collection that was not stored does not schedule a notice.
    scheduleFullPatrolNotice();
    result.grant = std::move(grant);
    result.minutes = minutes;
    result.gold = offer.gold;
    return result;
}

float BonusRate() {
    return DBHelper::GetConfigFloat("patrol_bonus_rate", 0.3333f);
}

// With the default rate, a patrol worth 3000 gold gives about 3000 × 1.3333 = 3999.9.
double BonusGold(int32_t minutes) {
    return DBHelper::GetPatrolGoldReward(minutes) * (1 + static_cast<double>(BonusRate()));
}

// The caller supplies both amounts; this function does not compute or compare them with the
// minutes. It moves the bonus time alone, so the running patrol keeps its start and its accrued
// shards.
std::shared_ptr<BaseRewardData> CollectBonusPatrol(const PatrolShards& bonus, double gold) {
    const char* rule = "CollectBonusPatrol";
    const std::shared_ptr<DBGameData> gameData = rulereplies::currentGameData(rule);
    if (!gameData || !gameData->data || !gameData->data->patrol_data) return nullptr;
    OfferData offer;
    // A negative amount, and also a NaN, fails the comparison and becomes 0.
    offer.gold = gold > 0 ? gold : 0;
    offer.shards = offerShards(bonus);
    std::shared_ptr<BaseRewardData> grant =
        OfflineLogic::GetReward(offer, gameData, "reward_bonus_patrol", nullptr);
    if (!grant) return nullptr;
    gameData->data->patrol_data->last_receive_bonus_patrol = MyTimeManager::GetTimeNow().second;
    // Has to run before saveGrant for the ad count to be part of the same commit.
    GameTracking::TrackRewardAds(gameData.get(), "patrol_claim_ads");
    if (!rulereplies::saveGrant(rule, gameData, *grant)) return nullptr;
    return grant;
}

// The answer starts as Failed and becomes Granted on the last step, so each early return that sets
// no other answer reports Failed. The chance, the offer and the balance are checked before
// anything is spent.
QuickPatrolResult BuyQuickPatrol(QuickPatrolType kind) {
    const char* rule = "BuyQuickPatrol";
    QuickPatrolResult result;
    const std::shared_ptr<DBGameData> gameData = rulereplies::currentGameData(rule);
    if (!gameData || !gameData->data || !gameData->data->patrol_data) return result;
    if (DBHelper::GetQuickPatrolTimeLeft(kind) <= 0) {
        result.answer = QuickPatrolAnswer::NoChance;
        return result;
    }
    const PatrolConfig config = PatrolUtils::GetPatrolConfig();
    // Looked up before the payment, so a level missing from the table costs the player nothing.
    const std::shared_ptr<OfferData> offer = config.GetPatrolReward(config.quick_patrol_level, true);
    if (!offer) {
        engine::log::error("{}: the quick patrol level {} is not in the level table; nothing was bought",
                           rule, config.quick_patrol_level);
        return result;
    }
    // The Ad kind enters neither branch: it pays with its chance alone.
    if (kind == QuickPatrolType::Stamina) {
        const int32_t cost = DBHelper::GetConfigInt("quick_patrol_stamina", 10);
        if (!gameData->stamina || gameData->stamina->value < cost) {
            result.answer = QuickPatrolAnswer::NotEnoughStamina;
            return result;
        }
        gameData->stamina->value -= cost;
    } else if (kind == QuickPatrolType::Ruby) {
        const int32_t cost = DBHelper::GetConfigInt("quick_patrol_ruby", 150);
        if (gameData->ruby < cost) {
            result.answer = QuickPatrolAnswer::NotEnoughRuby;
            // With a cost of 150 and 120 ruby held, the need is 30.
            result.rubyNeed = static_cast<int32_t>(std::trunc(cost - gameData->ruby));
            return result;
        }
        DBHelper::DecreaseRuby(gameData, cost, "quick_patrol_ruby");
    }
    // Ads have a counter of their own, while Stamina and Ruby draw on the same one: a patrol
    // bought with ruby also lowers the stamina counter. The reference lets the decrement below
    // serve both cases, and the counter stops at 0.
    int32_t& left = kind == QuickPatrolType::Ad ? gameData->data->patrol_data->quick_patrol_time_left_ad
                                                : gameData->data->patrol_data->quick_patrol_time_left_stamina;
    left = std::max(left - 1, 0);
    std::shared_ptr<BaseRewardData> grant =
        OfflineLogic::GetReward(*offer, gameData, "quick_patrol", nullptr);
    if (!grant || !rulereplies::saveGrant(rule, gameData, *grant)) return result;
    result.answer = QuickPatrolAnswer::Granted;
    result.grant = std::move(grant);
    return result;
}

}  // namespace PatrolRules
