// The whack-a-mole reward display.
#include "game/screens/modes/whackamole/WhackAMoleRewardShower.h"

#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/database/records/OfferData.h"
#include "game/resources/LanguageUtils.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Builds the reward display and runs it as something a caller can await. ShowShowAnimRevealAsync
// creates a completion source, fills in the score and the reward items, and then waits; the OK
// button leads to DoClose, which completes that source and hides the panel. Closing deactivates
// the object without destroying it, so one built display can be shown again and again. The header
// is refreshed at each close, later if reward effects are still flying.
void refreshHeader() {
    ScreenCalls::HeaderUpdatesIfAny.callIfAny();
}

}  // namespace

WhackAMoleRewardShower* WhackAMoleRewardShower::Build(engine::GameObject* parent) {
    using engine::ui::ElementOptions;
    engine::ui::Image* box = PopupBuilder::Box("WhackAMoleRewardShower", parent, {560.0f, 420.0f},
                                               engine::Color::fromRgba8(40, 34, 60));
    engine::GameObject* root = &box->gameObject();
    auto* shower = root->addComponent<WhackAMoleRewardShower>();
    engine::ui::Text* point = PopupBuilder::Label("txtPoint", root, {0.0f, 140.0f}, {520.0f, 60.0f}, 36.0f);
    point->setColor(engine::Color::white());
    shower->txtPoint = point;
    engine::GameObject* group = engine::ui::createElement(
        "rewardGroup", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 10.0f}, {520.0f, 140.0f}));
    auto* layout = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setSpacing(12.0f);
    shower->rewardGroup = group;
    engine::ui::Button* ok = PopupBuilder::CaptionButton("btnOK", root, {0.0f, -140.0f}, {220.0f, 76.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(ok)->setText(
        LanguageUtils::GetLocalizeString("ok", "OK", LanguageCategory::Default));
    PopupBuilder::OnClick(ok, shower, &WhackAMoleRewardShower::OnClickOK);
    root->setActive(false);
    return shower;
}

engine::Task<void> WhackAMoleRewardShower::ShowShowAnimRevealAsync(int32_t point,
                                                                   std::shared_ptr<OfferData> offer) {
    // Each show gets a new source. Its task is taken before anything is displayed, because DoClose
    // completes and drops the source.
    utcs.emplace();
    engine::Task<void> wait = utcs->task();
    gameObject().setActive(true);
    ShowAnimReveal(point, offer);
    co_await std::move(wait);
}

void WhackAMoleRewardShower::ShowAnimReveal(int32_t point, const std::shared_ptr<OfferData>& offer) {
    std::string text = LanguageUtils::GetLocalizeString("whack_a_mole_player_point", "Your score: {x}",
                                                        LanguageCategory::MiniEvent);
    // Only the first placeholder is replaced, its three characters giving way to the number: a
    // score of 120 turns "Your score: {x}" into "Your score: 120". A translation without it is
    // shown unchanged.
    if (const size_t at = text.find("{x}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(point));
    PopupBuilder::SetText(txtPoint, text);
    engine::GameObject* group = rewardGroup.get();
    // Without the group the score still shows and OK still closes the display.
    if (group == nullptr) return;
    OfferMgr::Show(offer, group, false, [](ItemReward* item) {
        if (item == nullptr) return;
        const std::string info = item->GetInfo();
        // An item with no info text opens no tooltip.
        if (info.empty()) return;
        if (auto* tooltip = UI::Common::PopupTooltip::getInstance())
            tooltip->ShowInfo(info, &item->gameObject());
    });
}

void WhackAMoleRewardShower::OnClickOK() {
    DoClose();
}

void WhackAMoleRewardShower::DoClose() {
    // The effects take their rewards from the group, so they are started before the panel is
    // deactivated at the end.
    const bool flying = rewardGroup.get() != nullptr && CountFXManager::ShowFXCountRewards(rewardGroup.get());
    // While effects fly, the header waits a quarter of a second in real time. The callback
    // captures nothing, so it does not depend on this display still existing.
    if (flying)
        engine::Scheduler::current().callDelayed(kHeaderRefreshSeconds, engine::TimeKind::Real,
                                                 [] { refreshHeader(); });
    else
        refreshHeader();
    // The source is empty when ShowAnimReveal was called directly or the display is already
    // closed. Dropping it after use keeps a second close from completing it twice.
    if (utcs) {
        utcs->setResult();
        utcs.reset();
    }
    gameObject().setActive(false);
}
