// A dice-board slot and its template.
#include "game/screens/modes/monopoly/MonopolySlot.h"

#include <utility>
#include <vector>

#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EconomyRandom.h"
#include "game/core/EnumNames.h"
#include "game/database/records/MiniEventTables.h"
#include "game/screens/modes/monopoly/MonopolyTexts.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"

namespace {

using engine::ui::ElementOptions;

// Scales the item display to 72 units whatever its own size is. In the 104-unit slot that leaves
// (104 - 72) / 2 = 16 units on the left and right.
constexpr float kItemScale = 72.0f / ItemReward::kSize;

}  // namespace

// Builds the tree and fills the slot's handles, but adds no click listener. That happens in awake,
// where the listener can capture the component it belongs to.
engine::GameObject* MonopolySlot::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "MonopolySlot", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    auto* slot = root->addComponent<MonopolySlot>();
    engine::ui::Image* back = engine::ui::createImage("ImgSlot", root, ElementOptions::stretch());
    back->setType(engine::ui::Image::Type::Sliced);
    slot->imgSlotImage = back;
    root->addComponent<engine::ui::Button>();

    // Without an item display the slot still works: SetSlot, SetSlotReward and OnClickSlot each
    // check the handle before using it.
    if (ItemReward* item = ItemReward::Create(root)) {
        item->gameObject().setName("ItemReward");
        if (auto* rect = item->gameObject().getComponent<engine::ui::RectTransform>()) {
            rect->setAnchorMin({0.5f, 0.5f});
            rect->setAnchorMax({0.5f, 0.5f});
            rect->setPivot({0.5f, 0.5f});
            rect->setAnchoredPosition({0.0f, 4.0f});
        }
        item->transform().setLocalScale({kItemScale, kItemScale, 1.0f});
        // A tap on the item is a tap on the slot.
        for (engine::ui::Graphic* graphic :
             item->gameObject().getComponentsInChildren<engine::ui::Graphic>(true))
            graphic->setRaycastTarget(false);
        // Stays hidden until SetSlotReward has data for it, which SetSlot asks for only on Reward
        // slots.
        item->gameObject().setActive(false);
        slot->itemReward = item;
    }

    engine::ui::Text* name = engine::ui::createText(
        "TxtSlotName", root, "", ElementOptions::at({0.5f, 0.5f}, {}, {kSize - 8.0f, 40.0f}));
    name->setFontSize(20.0f);
    name->setAlignment(engine::ui::Alignment::MiddleCenter);
    // Light letters in a dark outline read on every slot's colour.
    name->setColor(engine::Color::white());
    name->setOutline(engine::Color::fromRgba8(20, 20, 30), 2.0f);
    // The label covers the middle of the slot, so it must let taps through to the button, as the
    // item's graphics do.
    name->setRaycastTarget(false);
    slot->txtSlotName = name;
    return root;
}

void MonopolySlot::awake() {
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) {
        // The listener keeps a handle instead of `this`, so a click that comes after the slot is
        // gone does nothing.
        const engine::Handle<MonopolySlot> self(this);
        button->onClick().addListener([self] {
            if (MonopolySlot* live = self.get()) live->OnClickSlot();
        });
    }
}

// Can be called again on the same slot: the bundle is replaced and the item hidden before the new
// row is read, so nothing of the earlier row stays when the new one has no rewards.
void MonopolySlot::SetSlot(const DBMiniEventMonopolySpin& row, MonopolyClaimSlotAction onClaimRewardSlot,
                           std::function<void()> onClaimSpecialSlot) {
    slotType = row.GetSlotType();
    monopolySlotOfferData = std::make_shared<OfferData>();
    if (ItemReward* item = itemReward.get()) item->gameObject().setActive(false);
    if (row.rewards && !row.rewards->empty()) {
        // The conversions below work on this local vector, not on the one the row holds.
        std::vector<ItemRewardDataConfig> rewards = *row.rewards;
        std::shared_ptr<OfferData> bundle;
        if (slotType == MonopolySlotType::Lucky) {
            const int32_t count = static_cast<int32_t>(rewards.size());
            // The Lucky reward is drawn here, when the board is set up, and not on landing, so it
            // stays the same until the next SetSlot. With three rewards the index is 0, 1 or 2.
            // The draw uses the same stream as the dice, so changing the number or order of these
            // calls changes later rolls.
            const int32_t picked = EconomyRandom::Stream().Range(0, count);
            bundle = rewards[static_cast<size_t>(picked)].ConvertToOfferData();
        } else {
            bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards);
        }
        // A conversion that gives null leaves the empty bundle from above in place, so the pointer
        // is set either way.
        if (bundle) monopolySlotOfferData = std::move(bundle);
        // The display has room for one reward and shows the first, while the bundle is made from
        // the whole list.
        if (slotType == MonopolySlotType::Reward) SetSlotReward(row.rewards->front());
    }
    ONClaimRewardSlot = std::move(onClaimRewardSlot);
    ONClaimSpecialSlot = std::move(onClaimSpecialSlot);
    SetSlotBackground(slotType);
    UpdateUI();
}

// If there is no display, or the reward converts to no items, it returns early and leaves the item
// as it was, which after SetSlot means hidden.
void MonopolySlot::SetSlotReward(const ItemRewardDataConfig& config) {
    ItemReward* item = itemReward.get();
    if (item == nullptr) return;
    ItemRewardDataConfig copy = config.Clone();
    // The conversion runs on the clone, so the row's own reward, passed in by reference, is not
    // touched.
    const std::vector<ItemRewardData> items = OfferData::GetListItemRewardData(copy.ConvertToOfferData());
    if (items.empty()) return;
    item->SetData(items.front());
    item->HideBPBG();
    item->gameObject().setActive(true);
}

void MonopolySlot::SetSlotBackground(MonopolySlotType type) {
    engine::ui::Image* image = imgSlotImage.get();
    if (image == nullptr) return;
    switch (type) {
        case MonopolySlotType::Start:
            image->setSprite(startSlotImg);
            break;
        case MonopolySlotType::Reward:
            image->setSprite(rewardSlotImg);
            break;
        case MonopolySlotType::Special:
            image->setSprite(specialSlotImg);
            break;
        case MonopolySlotType::Lucky:
            image->setSprite(luckySlotImg);
            break;
        case MonopolySlotType::Jackpot:
            image->setSprite(jackpotSlotImg);
            break;
        case MonopolySlotType::None:
            image->setSprite(normalSlotImg);
            break;
    }
}

// Needs slotType to be set first, which is why SetSlot calls it last. A Reward slot gets no text
// because its item is shown in the same place.
void MonopolySlot::UpdateUI() {
    engine::ui::Text* label = txtSlotName.get();
    if (label == nullptr) return;
    if (slotType == MonopolySlotType::None || slotType == MonopolySlotType::Reward) {
        label->setText("");
        return;
    }
    const std::string name = EnumToString(slotType);
    label->setText(MonopolyTexts::Text(name, name));
}

std::shared_ptr<BaseRewardData> MonopolySlot::OnClaimSlot() {
    switch (slotType) {
        case MonopolySlotType::Reward:
        case MonopolySlotType::Lucky:
        case MonopolySlotType::Jackpot:
            // Both callbacks are empty until SetSlot has run, and calling an empty std::function
            // throws.
            if (ONClaimRewardSlot && monopolySlotOfferData)
                return ONClaimRewardSlot(*monopolySlotOfferData, slotType, _slotNumber);
            return nullptr;
        case MonopolySlotType::Special:
            // This goes back into the panel, which claims a neighbouring slot before the call
            // returns. That nested claim records its own grant, so null is returned here and the
            // grant is not counted twice.
            if (ONClaimSpecialSlot) ONClaimSpecialSlot();
            return nullptr;
        case MonopolySlotType::None:
        case MonopolySlotType::Start:
            return nullptr;
    }
    return nullptr;
}

// Reward describes the item on show and Jackpot lists the whole bundle. Start, Special and Lucky
// show only the text of their kind, so a tap on Lucky does not reveal the reward already drawn.
void MonopolySlot::OnClickSlot() {
    switch (slotType) {
        case MonopolySlotType::None:
            return;
        case MonopolySlotType::Reward: {
            const ItemReward* item = itemReward.get();
            if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance();
                tooltip != nullptr && item != nullptr)
                tooltip->ShowInfo(item->GetInfo(), &gameObject());
            return;
        }
        case MonopolySlotType::Jackpot:
            if (PopupTooltipItemReward* tooltip = PopupTooltipItemReward::getInstance();
                tooltip != nullptr && monopolySlotOfferData)
                tooltip->ShowInfo(*monopolySlotOfferData, &gameObject());
            return;
        case MonopolySlotType::Start:
        case MonopolySlotType::Special:
        case MonopolySlotType::Lucky: {
            const std::string name = EnumToString(slotType);
            if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
                tooltip->ShowInfo(MonopolyTexts::SlotDescription(name), &gameObject());
            return;
        }
    }
}
