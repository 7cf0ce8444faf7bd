// The gacha box preview block.
#include "game/screens/widgets/GachaBoxItem.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/shop/GachaManager.h"
#include "game/shop/OfferMgr.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupTooltip.h"

namespace {

constexpr float kSpacing = 10.0f;

}  // namespace

GachaBoxItem* GachaBoxItem::Create(engine::GameObject* parent, float width) {
    using engine::ui::ElementOptions;
    engine::GameObject* root = engine::ui::createElement(
        "GachaBoxItem", parent, ElementOptions::at({0.5f, 0.5f}, {}, {width, ItemReward::kSize}));
    auto* block = root->addComponent<GachaBoxItem>();
    // The grid is a child of its own, so hiding it for a box with an icon leaves the block itself
    // active.
    engine::GameObject* holder = engine::ui::createElement(
        "LayoutHolder", root, ElementOptions::at({0.5f, 0.5f}, {}, {width, ItemReward::kSize}));
    auto* grid = holder->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({kSpacing, kSpacing});
    grid->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    block->layoutHolder = holder;
    return block;
}

// Runs after the creator has had a chance to set gachaBoxId. When it is set, this replaces
// whatever was shown in the block before its first start.
void GachaBoxItem::start() {
    if (!gachaBoxId.empty()) ShowGachaBox(gachaBoxId);
}

void GachaBoxItem::ShowGachaBox(const std::string& id) {
    _gachaBoxId = id;
    _listGachaBox = DBHelper::GetListGachaBox(id);
    engine::GameObject* grid = layoutHolder.get();
    // One row with a non-empty icon is enough for the whole box; null rows and unset icons don't
    // count.
    const bool hasIcon = std::any_of(_listGachaBox.begin(), _listGachaBox.end(),
                                     [](const auto& row) { return row && row->icon && !row->icon->empty(); });
    if (hasIcon) {
        if (grid != nullptr) grid->setActive(false);
        return;
    }
    {
        // The guard has to be alive during the roll, as it is what directs the draws to the
        // display stream. The braces end it right after, so nothing later draws as a preview.
        const GachaManager::PreviewDraws preview;
        _ResultOffer = GachaManager::OpenGachaBox(id, 1, 0);
    }
    layOut(_ResultOffer);
}

// Only changes the icons: resultOffer and shownBoxId go on describing the last box.
void GachaBoxItem::ShowOfferData(const std::shared_ptr<OfferData>& offerData) {
    layOut(offerData);
}

void GachaBoxItem::ShowRewardString(const std::string& reward) {
    if (reward.empty()) return;
    // The box lookup comes first, so a text that is a box id is never read as a reward string.
    if (!DBHelper::GetListGachaBox(reward).empty()) {
        ShowGachaBox(reward);
        return;
    }
    ShowOfferData(GachaManager::GetBPOffer(reward));
}

void GachaBoxItem::ClickItemAction(ItemReward* itemReward) {
    if (itemReward == nullptr) return;
    SimpleLog::Log("Click item", itemReward->data.itemId);
    const std::string info = itemReward->GetInfo();
    // An icon without info text is still logged but opens no tooltip.
    if (info.empty()) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(info, &itemReward->gameObject());
}

// Both the box preview and the bundle path end here. Without a grid nothing is shown.
void GachaBoxItem::layOut(const std::shared_ptr<OfferData>& offerData) {
    engine::GameObject* grid = layoutHolder.get();
    if (grid == nullptr) return;
    // An earlier box with an icon row may have hidden the grid, so it is switched on again before
    // the icons are laid out.
    grid->setActive(true);
    const engine::Handle<GachaBoxItem> self(this);
    // The icons hold this callback, so it goes through a Handle and a tap after the block's end
    // does nothing.
    OfferMgr::Show(offerData, grid, false, [self](ItemReward* icon) {
        if (GachaBoxItem* live = self.get()) live->ClickItemAction(icon);
    });
}
