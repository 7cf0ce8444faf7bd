// The graveyard event bar: its widgets, its event kind and its claim button.
#include "game/screens/castle/graveyard/GraveyardProgressBar.h"

#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/records/BaseRewardData.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/RewardShower.h"

namespace {

using engine::ui::ElementOptions;

// Builds the event bar's widgets and connects them to the event object that refreshes the bar and
// answers its claims. BuildTemplate stores the widgets as handles on the component and routes
// clicks on the right reward to OnClickClaim. SetupGraveyardEvent fills both shared pointers with
// one event object; UpdateUI hands it the bar, and OnClickClaim asks it for the reward. A
// successful claim refreshes the bar and then shows the reward in a detached task, while a failed
// one only shows an error.
constexpr engine::Vec2 kBarSize{420.0f, 30.0f};
constexpr float kItemSize = 90.0f;

// The shower is a local of this coroutine, so it lives until the awaited display has ended.
// Spawning the ShowReward task directly from OnClickClaim would destroy the shower while its
// display still runs.
engine::Task<void> showClaimedReward(std::shared_ptr<BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

ItemReward* addItemReward(const char* name, engine::GameObject* parent, float x) {
    engine::GameObject* made = ItemReward::BuildTemplate();
    made->setName(name);
    made->transform().setParent(&parent->transform(), false);
    if (auto* rect = made->getComponent<engine::ui::RectTransform>()) {
        rect->setAnchorMin({0.5f, 0.5f});
        rect->setAnchorMax({0.5f, 0.5f});
        rect->setAnchoredPosition({x, 0.0f});
    }
    // The item keeps its built size and is scaled as a whole, so its inner layout stays in
    // proportion. If kSize were 180, the scale would be 0.5.
    const float scale = kItemSize / ItemReward::kSize;
    made->transform().setLocalScale({scale, scale, 1.0f});
    return made->getComponent<ItemReward>();
}

}  // namespace

engine::GameObject* GraveyardProgressBar::BuildTemplate() {
    // 420 for the track, 90 for each of the two items and 40 for gaps make 640.
    const float width = kBarSize.x + 2 * kItemSize + 40.0f;
    engine::GameObject* root = engine::ui::createElement(
        "GraveyardProgressBar", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {width, kItemSize + 20.0f}));
    auto* bar = root->addComponent<GraveyardProgressBar>();

    engine::GameObject* common = engine::ui::createElement("ProgressCommon", root, ElementOptions::stretch());
    bar->progressCommon = common;
    engine::ui::Image* back = engine::ui::createImage("Bg", common, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(30, 34, 52, 220));
    back->setRaycastTarget(false);

    engine::ui::Image* track =
        engine::ui::createImage("Track", common, ElementOptions::at({0.5f, 0.5f}, {}, kBarSize));
    track->setColor(engine::Color::fromRgba8(64, 58, 80));
    track->setRaycastTarget(false);
    engine::ui::Image* fill =
        engine::ui::createImage("Filler", &track->gameObject(), ElementOptions::stretch());
    fill->setColor(engine::Color::fromRgba8(120, 200, 90));
    // Progress is shown through the fill amount and not by resizing, so the image can stay
    // stretched over the track.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);
    bar->filler = fill;
    engine::ui::Text* text =
        engine::ui::createText("TxtProgress", &track->gameObject(), "", ElementOptions::stretch());
    text->setRichText(true);
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    // Light with an outline: it sits over the fill and the empty track alike.
    text->setColor(engine::Color::white());
    text->setOutline(engine::Color::fromRgba8(24, 20, 32), 2.0f);
    text->setRaycastTarget(false);
    bar->txtProgress = text;

    // Half the track (210), half an item (45) and a gap of 10 put an item's centre 265 from the
    // middle, mirrored for the left one.
    const float itemX = kBarSize.x / 2 + kItemSize / 2 + 10.0f;
    bar->itemRewardLeft = addItemReward("ItemRewardLeft", common, -itemX);

    // The next reward is the claim button, with the glow behind it and the claimable badge on it.
    engine::GameObject* holder = engine::ui::createElement(
        "RewardRight", common, ElementOptions::at({0.5f, 0.5f}, {itemX, 0.0f}, {kItemSize, kItemSize}));
    // Created before the item so that it comes earlier among the holder's children. The 16 extra
    // units leave a rim of 8 on each side.
    engine::ui::Image* glow = engine::ui::createImage(
        "Glow", holder, ElementOptions::at({0.5f, 0.5f}, {}, {kItemSize + 16.0f, kItemSize + 16.0f}));
    glow->setColor(engine::Color::fromRgba8(255, 206, 31, 160));
    glow->setRaycastTarget(false);
    glow->gameObject().setActive(false);
    bar->glow = &glow->gameObject();
    ItemReward* right = addItemReward("ItemRewardRight", holder, 0.0f);
    bar->itemRewardRight = right;
    // The badge is a child of the scaled item, so its size and offset are multiplied by the item's
    // scale too.
    engine::ui::Image* badge = engine::ui::createImage(
        MyUtils::kNoticeIconName, &right->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-14.0f, -14.0f}, {36.0f, 36.0f}), MyUtils::kNoticeClaimablePath);
    badge->setRaycastTarget(false);
    badge->gameObject().setActive(false);
    // The callback gets a handle, so a click that arrives after the bar is destroyed does nothing.
    const engine::Handle<GraveyardProgressBar> self(bar);
    right->OnClickAction = [self](ItemReward*) {
        if (GraveyardProgressBar* live = self.get()) live->OnClickClaim();
    };
    return root;
}

void GraveyardProgressBar::SetupGraveyardEvent(GraveyardEventType type) {
    if (type == GraveyardEventType::UseTools) {
        // One object serves both roles, so the bar draws the same state that a claim changes.
        auto event = std::make_shared<GraveyardEventUseTools>();
        offlineLogic = event;
        progressbarUpdater = event;
    }
    eventType = type;
    UpdateUI();
}

void GraveyardProgressBar::UpdateUI() {
    if (progressbarUpdater) progressbarUpdater->UpdateUI(*this);
}

void GraveyardProgressBar::OnClickClaim() {
    if (!offlineLogic) return;
    const std::shared_ptr<GraveyardEventResponse> reply = offlineLogic->GetReward();
    // Only success equal to 1 counts as a paid claim. A missing reply has no code of its own and
    // is reported as SERVER_ERROR.
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowErrorCode(reply ? reply->error_code : ErrorCode::SERVER_ERROR);
        return;
    }
    UpdateUI();
    // Not awaited: the claim is stored already, so closing the app while it shows loses nothing.
    engine::Task<void> shown = showClaimedReward(reply->data);
    engine::spawn(std::move(shown));
}
