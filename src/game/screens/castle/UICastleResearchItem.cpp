// The castle hub's research cell.
#include "game/screens/castle/UICastleResearchItem.h"

#include <optional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/castle/research/ResearchType.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/castle/CastleScreenText.h"

namespace {

// Writes the souls held and follows the running research on a one-second ticker. UpdateResearching
// takes a fresh copy of the stored record on each pass, then picks between the time left, a
// completion text and an idle text, and shows or hides the node to match. Showing the cell starts
// the ticker and onDisable cancels it by the same tag. The ticker leaves the soul count alone;
// here that is written only by UpdateUI.
constexpr const char* kResearchTicker = "research_ticker";

std::string researchItemText(const std::string& key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Castle);
}

}  // namespace

void UICastleResearchItem::UpdateUI() {
    CastleItem::UpdateUI();
    const auto gameData = DBHelper::GetGameData();
    const int64_t souls = gameData && gameData->data ? gameData->data->research_material : 0;
    if (engine::ui::Text* label = item_count.get()) label->setText(std::to_string(souls));
}

void UICastleResearchItem::OnBecameVisible() {
    // Run directly first, because the repeat's first call comes a second later and the old texts
    // would stand until then.
    UpdateResearching();
    const engine::Handle<UICastleResearchItem> self(this);
    callRepeating(
        kTickSeconds, kTickSeconds, engine::TimeKind::Real,
        [self] {
            if (UICastleResearchItem* live = self.get()) live->UpdateResearching();
        },
        kResearchTicker);
}

void UICastleResearchItem::onDisable() {
    cancelDelayed(kResearchTicker);
}

void UICastleResearchItem::UpdateResearching() {
    const auto gameData = DBHelper::GetGameData();
    currentResearching = gameData && gameData->data && gameData->data->researching_perk
                             ? gameData->data->researching_perk->Clone()
                             : nullptr;
    ResearchItem* widget = researchItem.get();
    // Read before setActive below, to tell at the end whether the node appeared or went.
    // activeSelf is the widget's own switch, so a hidden parent does not look like a change.
    const bool wasShown = widget != nullptr && widget->gameObject().activeSelf();
    bool shown = false;
    std::string time;
    if (currentResearching) {
        // A stored name that is no node (a damaged save) still shows its time, without the node.
        const std::optional<ResearchType> node =
            EnumFromName<ResearchType>(currentResearching->type.value_or(""));
        shown = node.has_value();
        // The record holds the level being reached, so a record at level 3 draws the node at 2.
        if (widget != nullptr) {
            widget->gameObject().setActive(shown);
            if (node) widget->SetResearch(*node, currentResearching->level - 1, true);
        }
        // The cast drops the fraction, so 59.9 seconds left is formatted as 59.
        const double remaining = currentResearching->GetTimeRemain(nullptr);
        time = remaining <= 0 ? researchItemText("research_complete")
                              : CastleScreenText::FillSlot(
                                    researchItemText("research_time_remain"),
                                    MyUtils::FormatTimeSecondsSimple(static_cast<int>(remaining)));
    } else {
        if (widget != nullptr) widget->gameObject().setActive(false);
        time = researchItemText("research_idle");
    }
    if (engine::ui::Text* label = txtTime.get()) label->setText(time);
    // The layout is rebuilt only when the node's visibility changes, and through a delayed call
    // instead of within this pass. The handle lets that call skip a holder destroyed in the
    // meantime.
    if (widget != nullptr && wasShown != shown) {
        const engine::Handle<engine::GameObject> holder = timeHolder;
        callDelayed(0.0, engine::TimeKind::Real, [holder] {
            if (engine::GameObject* live = holder.get())
                MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*live));
        });
    }
}
