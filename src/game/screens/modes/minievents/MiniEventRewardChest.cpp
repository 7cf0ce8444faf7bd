// The reward-track chest and its template.
#include "game/screens/modes/minievents/MiniEventRewardChest.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/NoticeType.h"
#include "game/database/records/ItemRewardData.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"

namespace {

using engine::ui::ElementOptions;

// Builds the chest widget in code and keeps its look in step with the player's event points and
// claims. SetChest stores a reward row and ends in UpdateUI, which derives the completed and
// claimed flags that the tap handler later reads. A tap reaches OnClickClaim through the button
// wired in awake; it either opens a tooltip or passes the chest id to ONClick, which the reward
// bar sets. The chest itself never grants anything.
constexpr float kChestSize = 64.0f;
constexpr float kItemScale = kChestSize / ItemReward::kSize;
// The bar's middle line below the chest's centre, where the divider sits.
constexpr float kSplitDrop = 46.0f;

// Accepts null because callers pass handles resolved on the spot, and a part may be absent or
// already destroyed.
void tint(engine::ui::Graphic* graphic, engine::Color color) {
    if (graphic != nullptr) graphic->setColor(color);
}

}  // namespace

engine::GameObject* MiniEventRewardChest::BuildTemplate() {
    // Anchored to the middle of the parent's left edge, so the x that the bar assigns counts from
    // the bar's left end. The centred pivot set next puts the chest's middle, not its edge, on its
    // goal.
    engine::GameObject* root = engine::ui::createElement(
        "MiniEventRewardChest", nullptr, ElementOptions::at({0.0f, 0.5f}, {}, {kChestSize, kChestSize}));
    if (auto* rect = root->getComponent<engine::ui::RectTransform>()) rect->setPivot({0.5f, 0.5f});
    auto* chest = root->addComponent<MiniEventRewardChest>();
    // The chest's tap area; the picture is its children.
    engine::ui::Image* hit = engine::ui::createImage("Hit", root, ElementOptions::stretch());
    // Invisible, yet still a raycast target, unlike the pictures added after it. It gives the
    // root's button an area to be tapped, so turning its raycast off would leave the chest without
    // one.
    hit->setColor(engine::Color::clear());
    root->addComponent<engine::ui::Button>();

    // The divider runs from the chest down across the bar.
    engine::ui::Image* split = engine::ui::createImage(
        "SplitBar", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -kSplitDrop}, {4.0f, 30.0f}));
    // The bar places chests 46 above its middle line (kChestY), so a drop of 46 centres this
    // divider on the bar. Changing one of the two values means changing the other.
    split->setColor(engine::Color::fromRgba8(24, 26, 40));
    split->setRaycastTarget(false);
    chest->splitBar = &split->gameObject();

    // Created before the chest picture and the item so that it draws behind them; at 80 against 64
    // it shows as a rim of 8 on each side.
    engine::ui::Image* glow = engine::ui::createImage(
        "GlowAnim", root, ElementOptions::at({0.5f, 0.5f}, {}, {kChestSize + 16.0f, kChestSize + 16.0f}));
    glow->setColor(engine::Color::fromRgba8(255, 214, 90, 150));
    glow->setRaycastTarget(false);
    chest->glowAnim = &glow->gameObject();

    engine::ui::Image* closed = engine::ui::createImage(
        "ImgChest", root, ElementOptions::at({0.5f, 0.5f}, {}, {kChestSize, kChestSize}), kClosedChestSprite);
    closed->setPreserveAspect(true);
    closed->setRaycastTarget(false);
    chest->imgChest = closed;

    // The item is optional: if it can't be created, the handle stays empty and the later methods
    // skip it. Its anchors and pivot are reset to the centre so that the scaling below shrinks it
    // around the chest's middle.
    if (ItemReward* item = ItemReward::Create(root)) {
        item->gameObject().setName("ItemReward");
        if (auto* rect = item->gameObject().getComponent<engine::ui::RectTransform>()) {
            rect->setAnchorMin({0.5f, 0.5f});
            rect->setAnchorMax({0.5f, 0.5f});
            rect->setPivot({0.5f, 0.5f});
            rect->setAnchoredPosition({});
        }
        item->transform().setLocalScale({kItemScale, kItemScale, 1.0f});
        // A tap on the item is a tap on the chest.
        for (engine::ui::Graphic* graphic :
             item->gameObject().getComponentsInChildren<engine::ui::Graphic>(true))
            graphic->setRaycastTarget(false);
        // Hidden until UpdateUI chooses between the item and the closed chest.
        item->gameObject().setActive(false);
        chest->itemReward = item;
    }

    // Hangs below the bar rather than below the chest: the anchor is the chest's bottom edge, 32
    // under its centre, and a further 58 makes 90, past the bar's lower edge at 46 + 12 = 58.
    engine::ui::Text* goal = engine::ui::createText(
        "TxtGoalPoint", root, "", ElementOptions::at({0.5f, 0.0f}, {0.0f, -58.0f}, {120.0f, 30.0f}));
    goal->setFontSize(22.0f);
    goal->setAlignment(engine::ui::Alignment::MiddleCenter);
    goal->setOutline(engine::Color::fromRgba8(20, 20, 30), 2.0f);
    goal->setRaycastTarget(false);
    chest->txtGoalPoint = goal;

    engine::ui::Image* notice = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {6.0f, 6.0f}, {24.0f, 24.0f}),
        MyUtils::kNoticeClaimablePath);
    notice->setRaycastTarget(false);
    notice->gameObject().setActive(false);
    return root;
}

// The listener holds a handle instead of a raw pointer, so a tap that arrives after the component
// is gone does nothing.
void MiniEventRewardChest::awake() {
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) {
        const engine::Handle<MiniEventRewardChest> self(this);
        button->onClick().addListener([self] {
            if (MiniEventRewardChest* live = self.get()) live->OnClickClaim();
        });
    }
}

// A row without rewards becomes an empty list, and the item then keeps whatever it showed before.
// Only the first reward is pictured; the whole list stays in _rewardChestOfferData for the
// tooltip.
void MiniEventRewardChest::SetChest(MiniEventType type, const DBMiniEventReward& row) {
    chestType = type;
    std::vector<ItemRewardDataConfig> rewards = row.rewards.value_or(std::vector<ItemRewardDataConfig>{});
    _rewardChestOfferData = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
    const std::vector<ItemRewardData> items = OfferData::GetListItemRewardData(_rewardChestOfferData);
    if (ItemReward* item = itemReward.get(); item != nullptr && !items.empty()) {
        item->SetData(items.front());
        item->HideBPBG();
    }
    // Exactly 1 selects the item; any other value shows the closed chest.
    isShowItem = row.show_reward_item == 1;
    chestID = row.index;
    goalPoint = row.goal;
    if (engine::ui::Text* goal = txtGoalPoint.get()) goal->setText(std::to_string(row.goal));
    // Must come last, since it compares the points with goalPoint and looks up the claim by
    // chestID, both set just above.
    UpdateUI();
}

void MiniEventRewardChest::UpdateUI() {
    // Reaching the goal exactly is enough: with a goal of 50, 49 points leave the chest locked and
    // 50 complete it.
    isCompleted = DBHelper::GetPlayerMiniEventRewardPoint(chestType) >= goalPoint;
    isClaimed = DBHelper::IsMiniEventRewardChestClaim(chestType, chestID);
    ItemReward* item = itemReward.get();
    engine::ui::Image* itemImage = item != nullptr ? item->imageReward.get() : nullptr;
    engine::Color look = engine::Color::white();
    if (engine::GameObject* glow = glowAnim.get()) glow->setActive(false);
    if (isCompleted) {
        if (isClaimed) look = engine::Color::grey();
        if (engine::GameObject* glow = glowAnim.get()) glow->setActive(!isClaimed);
        MyUtils::ShowNoticeOnObject(&gameObject(), !isClaimed, NoticeType::Notice);
    } else {
        // Below the goal a stored claim is disregarded, so a chest is never greyed while it is
        // locked.
        isClaimed = false;
        MyUtils::ShowNoticeOnObject(&gameObject(), false, NoticeType::Notice);
    }
    tint(itemImage, look);
    tint(imgChest.get(), look);
    if (itemImage != nullptr) itemImage->setGrey(isClaimed);
    if (engine::ui::Image* closed = imgChest.get()) closed->setGrey(isClaimed);
    tint(txtGoalPoint.get(), look);
    // The item and the closed chest are alternatives, switched by the same flag in opposite
    // directions.
    if (item != nullptr) item->gameObject().setActive(isShowItem);
    if (engine::ui::Image* closed = imgChest.get()) closed->gameObject().setActive(!isShowItem);
}

void MiniEventRewardChest::OnClickClaim() {
    // Relies on the flags from the last UpdateUI; the bar checks points and claim again before it
    // grants anything.
    if (!isCompleted || isClaimed) {
        ShowToolTip();
        return;
    }
    // The callback runs to its end before the refresh, so a claim stored by it already shows as
    // claimed here.
    if (ONClick) ONClick(chestID);
    UpdateUI();
}

// When the item is shown there is no fallback to the reward list: without a tooltip or an item,
// nothing opens. The list form needs the offer data, which is null until SetChest has run.
void MiniEventRewardChest::ShowToolTip() {
    if (isShowItem) {
        const ItemReward* item = itemReward.get();
        if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance();
            tooltip != nullptr && item != nullptr)
            tooltip->ShowInfo(item->GetInfo(), &gameObject());
        return;
    }
    if (!_rewardChestOfferData) return;
    if (PopupTooltipItemReward* tooltip = PopupTooltipItemReward::getInstance())
        tooltip->ShowInfo(*_rewardChestOfferData, &gameObject());
}

void MiniEventRewardChest::SetActiveSplit(bool isActive) {
    if (engine::GameObject* split = splitBar.get()) split->setActive(isActive);
}
