// The castle hub's graveyard cell.
#include "game/screens/castle/UICastleGraveyardItem.h"

#include <cmath>

#include "engine/time/Clock.h"
#include "game/battle/session/GameDataManager.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"

namespace {

// Shows the shovels held against the limit and counts down to the next one. awake fixes the stats
// pointer and the recharge interval; showing the cell then starts a one-second ticker, which
// onDisable cancels by its tag. Each UpdateTime works out the wait from the last shovel time and,
// if the clock has moved past that time, runs the refill, rereads the time and redraws the count
// before writing the timer text.
constexpr const char* kTicker = "graveyard_cell_ticker";

std::string castleText(const char* key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Castle);
}

// Each "{slot}" of the format takes the value.
std::string fill(std::string format, const std::string& slot, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself contains the slot cannot
    // loop forever.
    for (size_t at = format.find(slot); at != std::string::npos; at = format.find(slot, at + value.size()))
        format.replace(at, slot.size(), value);
    return format;
}

int32_t heldShovels() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->graveyard_shovel : 0;
}

}  // namespace

void UICastleGraveyardItem::awake() {
    // The pointer has to be set first, because the recharge interval below is computed from it; it
    // stays null without a manager.
    if (GameDataManager* manager = GameDataManager::getInstance()) m_HeroMainStat = &manager->m_HeroMainStat;
    lastShovelTime = CastleGraveyardUtils::GetLastGraveyardShovelTime();
    timeGetShovel = CastleGraveyardUtils::GetShovelRechargeSeconds(m_HeroMainStat);
}

void UICastleGraveyardItem::UpdateUI() {
    CastleItem::UpdateUI();
    const int32_t max = CastleGraveyardUtils::GetMaxShovelCount(m_HeroMainStat);
    if (engine::ui::Text* label = item_count.get())
        label->setText(std::to_string(heldShovels()) + "/" + std::to_string(max));
}

void UICastleGraveyardItem::OnBecameVisible() {
    maxAtStart_ = CastleGraveyardUtils::GetMaxShovelCount(m_HeroMainStat);
    UpdateTime();
    const engine::Handle<UICastleGraveyardItem> self(this);
    callRepeating(
        kTickSeconds, kTickSeconds, engine::TimeKind::Real,
        [self] {
            if (UICastleGraveyardItem* live = self.get()) live->UpdateTime();
        },
        kTicker);
}

void UICastleGraveyardItem::onDisable() {
    cancelDelayed(kTicker);
}

void UICastleGraveyardItem::UpdateTime() {
    const double elapsed = (engine::Clock::Now() - lastShovelTime).TotalSeconds();
    // A clock set back counts as no time run; an interval of 0 is never divided by.
    const double into = elapsed > 0 && timeGetShovel > 0 ? std::fmod(elapsed, timeGetShovel) : 0.0;
    if (elapsed > 0) {
        CastleGraveyardUtils::CheckLoadGraveyardShovel(m_HeroMainStat);
        lastShovelTime = CastleGraveyardUtils::GetLastGraveyardShovelTime();
        UpdateUI();
    }
    // With 600 seconds per shovel and 1450 elapsed, the remainder is 250 and 350 seconds are left.
    // With a clock set back the whole 600 are left.
    const double left = timeGetShovel - into;
    // The held count is read after the refill, so a shovel granted on this tick counts. The limit
    // is the one taken when the timer started, while the count label reads it anew.
    const bool full = left <= 0 || heldShovels() >= maxAtStart_;
    if (engine::ui::Text* label = txtTime.get()) label->setText(TimeText(left, full));
}

std::string UICastleGraveyardItem::TimeText(double secondsLeft, bool full) {
    if (full || !(secondsLeft > 0)) return castleText("graveyard_shovel_full");
    const std::string time = MyUtils::FormatTimeSecondsSimple(static_cast<int>(std::trunc(secondsLeft)));
    return fill(fill(castleText("graveyard_get_shovel_in_time"), "{0}", "1"), "{1}", time);
}
