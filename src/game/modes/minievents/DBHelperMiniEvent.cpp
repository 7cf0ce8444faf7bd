// The mini-events' points, daily reset and chest flags over the cached game data.
#include "game/modes/minievents/DBHelperMiniEvent.h"

#include <memory>

#include "engine/time/Clock.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/player/StoredDay.h"

namespace {

// Null stands for each way the entry can be missing: no game data, no event map, no entry under
// the name code, or an empty one. Callers thus need one check before they dereference twice. The
// result points into the map and owns nothing.
std::shared_ptr<MiniEventData>* eventEntryOf(const std::shared_ptr<DBGameData>& gameData,
                                             MiniEventType type) {
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return nullptr;
    auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(type));
    return entry != nullptr && *entry ? entry : nullptr;
}

}  // namespace

namespace DBHelper {

int32_t GetPlayerMiniEventRewardPoint(MiniEventType type) {
    // A locked event counts as 0 points even when the save holds a record for it.
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return 0;
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return 0;
    const DBUserProperty& data = *gameData->data;
    if (type == MiniEventType::Monopoly)
        return data.mini_event_monopoly_data ? data.mini_event_monopoly_data->total_dice_point : 0;
    if (type == MiniEventType::WhackAMole)
        return data.mini_event_whackamole_data ? data.mini_event_whackamole_data->total_point : 0;
    return 0;
}

std::string MiniEventActiveDayKey(MiniEventType type) {
    return MiniEventNameCode(type) + "_active_day";
}

engine::DateTime GetMiniEventActiveDay(MiniEventType type) {
    // A locked event has no stored day to read, so a day in the past, five days back, stands in
    // for it.
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return engine::Clock::Now().Date().AddDays(-5);
    return StoredDay::Get(MiniEventActiveDayKey(type));
}

void SetMiniEventActiveDay(MiniEventType type) {
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return;
    StoredDay::StoreToday(MiniEventActiveDayKey(type));
}

bool CheckNewDayMiniEvent(MiniEventType type) {
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return false;
    // Only a day later than the last one applied refills; a clock set back changes nothing.
    if (GetMiniEventActiveDay(type).Date() >= engine::Clock::Now().Date()) return false;
    // The day is stored along with the reset, so further calls on the same day stop at the
    // comparison above. With the 10th stored, a call on the 11th resets once and a call on the 9th
    // does nothing.
    SetMiniEventActiveDay(type);
    ResetMiniEvent(type);
    return true;
}

// Each event has its own stored day, so one can reset while the other does not. A new event type
// has to be added here to get its daily reset.
void CheckNewDayAllMiniEvent() {
    CheckNewDayMiniEvent(MiniEventType::Monopoly);
    CheckNewDayMiniEvent(MiniEventType::WhackAMole);
}

void ResetMiniEvent(MiniEventType type) {
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return;
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    DBUserProperty& data = *gameData->data;
    // The record is replaced and not edited, so a pointer taken before the reset still refers to
    // the old one.
    if (type == MiniEventType::WhackAMole)
        data.mini_event_whackamole_data = std::make_shared<WhackAMoleData>();
    if (type == MiniEventType::Monopoly) data.mini_event_monopoly_data = std::make_shared<MonopolyData>();
    // An open event has its state from its unlock; a save from before that gets it here.
    if (!data.mini_event_data) data.mini_event_data.emplace();
    // Taken by reference, so an entry created on the next line lands in the map itself.
    std::shared_ptr<MiniEventData>& entry = (*data.mini_event_data)[MiniEventNameCode(type)];
    if (!entry) entry = std::make_shared<MiniEventData>();
    // An empty map makes every chest unclaimed again, since a missing flag reads as false.
    entry->reward_progress_claim.emplace();
    entry->mini_event_ad_play = 0;
    entry->mini_event_token = MiniEventUtils::GetMaxToken(type);
    entry->mini_event_daily_fill = 0;
    SaveGameData(gameData, false);
    // The tokens have just been filled, so the reload time starts afresh from now.
    MiniEventUtils::SaveLastMiniEventReloadTokenTime(type, engine::Clock::Now());
}

// Chest 3 has the key "RewardProgressChest-3"; reading and writing a claim both go through here.
std::string MiniEventRewardChestKey(int32_t chestID) {
    return "RewardProgressChest-" + std::to_string(chestID);
}

bool IsMiniEventRewardChestClaim(MiniEventType type, int32_t chestID) {
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return false;
    const auto* entry = eventEntryOf(GetGameData(), type);
    if (entry == nullptr || !(*entry)->reward_progress_claim) return false;
    const bool* flag = (*entry)->reward_progress_claim->get(MiniEventRewardChestKey(chestID));
    return flag != nullptr && *flag;
}

// Changes the data in memory and does not save it. Unlike the reset, it creates no missing event
// entry, only a missing claim map.
void SetMiniEventRewardChestClaim(MiniEventType type, int32_t chestID, bool isClaim) {
    if (!MiniEventUtils::IsMiniEventUnlock(type)) return;
    auto* entry = eventEntryOf(GetGameData(), type);
    if (entry == nullptr) return;
    if (!(*entry)->reward_progress_claim) (*entry)->reward_progress_claim.emplace();
    (*entry)->reward_progress_claim->set(MiniEventRewardChestKey(chestID), isClaim);
}

}  // namespace DBHelper
