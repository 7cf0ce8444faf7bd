// The shared slot and card-list logic of the pet screen and the skill tab.
#include "game/screens/loadout/SlotCardScreen.h"

#include "game/battle/session/GameDataManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupBuilder.h"

namespace SlotCardScreen {

// Gives the pet screen and the skill tab their common access to player data, hero stats, sounds
// and equip slots. The lookups answer null or -1 when there is nothing to give, so callers must
// test the result first. The progress record and the hero stats are borrowed pointers into objects
// owned elsewhere.
DBUserProperty* Progress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data.get() : nullptr;
}

void SaveGameData() {
    DBHelper::SaveGameData(DBHelper::GetGameData(), false);
}

HeroMainStatModel* HeroStats() {
    GameDataManager* run = GameDataManager::GetRunning();
    return run != nullptr ? &run->m_HeroMainStat : nullptr;
}

void PlaySound(void (SoundConfig::*play)()) {
    if (SoundConfig* sound = SoundConfig::getInstance()) (sound->*play)();
}

int32_t SlotOf(const Equipped& equipped, const std::string& namecode) {
    for (const auto& [slot, held] : equipped)
        if (held && *held == namecode) return slot;
    return -1;
}

int32_t FirstFreeSlot(const Equipped& equipped, int32_t unlocked) {
    // A slot is free when the map has no entry for it: with entries 0 and 2 and three slots
    // unlocked, the answer is 1.
    for (int32_t k = 0; k < unlocked; ++k)
        if (!equipped.contains(k)) return k;
    return -1;
}

bool IsShown(const engine::Handle<engine::GameObject>& panel) {
    const engine::GameObject* shown = panel.get();
    return shown != nullptr && shown->activeSelf();
}

void SetOwnedEffectText(const engine::Handle<engine::ui::Text>& label, double sum) {
    // The sum is a fraction, so 0.25 is passed on as 25.
    PopupBuilder::SetText(label, "ATK +" + AbbrevationUtils::AbbreviateNumber(sum * 100, 2, 1, 3) + "%");
}

}  // namespace SlotCardScreen
