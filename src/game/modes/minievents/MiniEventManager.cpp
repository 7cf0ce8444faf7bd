// The refill loops of the mini-events.
#include "game/modes/minievents/MiniEventManager.h"

#include <memory>

#include "engine/core/Handle.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/minievents/MiniEventUtils.h"

// Starting an event marks it in IsReloadingMiniEventToken and runs its first tick at once. Each
// tick checks the cached game data again, hands out due tokens through MiniEventUtils and books
// the next tick. The tick that finds the cap or the day's limit reached clears the mark and books
// nothing, so refilling after tokens are spent needs another start call.
void MiniEventManager::StartRefillAllMiniEventToken() {
    StartRefillMiniEventTokenIfPossible(MiniEventType::Monopoly);
    StartRefillMiniEventTokenIfPossible(MiniEventType::WhackAMole);
}

void MiniEventManager::StartRefillMiniEventTokenIfPossible(MiniEventType type) {
    if (!MiniEventUtils::IsMiniEventUnlock(type) || !CanStartRefillMiniEventToken(type)) return;
    // Set before the first tick, which runs inside the next call and may already end the loop. Set
    // afterwards, it would mark a finished loop as running and block later starts.
    IsReloadingMiniEventToken[type] = true;
    UpdateRefillMiniEventToken(type);
}

bool MiniEventManager::CanStartRefillMiniEventToken(MiniEventType type) {
    // try_emplace leaves an existing entry alone, so asking does not reset the mark of a running
    // loop.
    const auto [entry, added] = IsReloadingMiniEventToken.try_emplace(type, false);
    return !entry->second;
}

bool MiniEventManager::CanContinueRefillingMiniEventToken(MiniEventType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return false;
    const auto* entry = gameData->data->mini_event_data->get(MiniEventNameCode(type));
    if (entry == nullptr || !*entry) return false;
    const MiniEventData& state = **entry;
    return state.mini_event_token < MiniEventUtils::GetMaxToken(type) &&
           state.mini_event_daily_fill < MiniEventUtils::GetMaxDailyFill(type);
}

void MiniEventManager::UpdateRefillMiniEventToken(MiniEventType type) {
    if (!CanContinueRefillingMiniEventToken(type)) {
        IsReloadingMiniEventToken[type] = false;
        return;
    }
    // A step that fills the cap still books one more tick, and that tick clears the mark.
    MiniEventUtils::CheckReloadMiniEventToken(type);
    const engine::Handle<MiniEventManager> self(this);
    CallFuncDelay::CallFunc(
        kTickSeconds, true,
        [self, type] {
            if (MiniEventManager* live = self.get()) live->UpdateRefillMiniEventToken(type);
        },
        aliveCheck());
}
