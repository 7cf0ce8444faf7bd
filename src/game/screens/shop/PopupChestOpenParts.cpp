// The parts the chest reveals share.
#include "game/screens/shop/PopupChestOpenParts.h"

#include <string>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupTooltip.h"

namespace PopupChestOpenParts {

// Supplies the fixed three-column grid that reward icons are placed in and shows a tapped icon's
// info in the shared tooltip beside it; neither helper keeps state between calls.
engine::GameObject* RewardGrid(engine::GameObject* root, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* items = engine::ui::createElement(
        "ListItems", root, engine::ui::ElementOptions::at({0.5f, 0.5f}, position, size));
    auto* grid = items->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({24.0f, 16.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // The count of 3 applies through the FixedColumnCount constraint above, so a fourth icon
    // starts the second row.
    grid->setConstraintCount(3);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    return items;
}

void ShowIconInfo(ItemReward* icon) {
    if (icon == nullptr) return;
    const std::string info = icon->GetInfo();
    // An icon without info stops here, before the tooltip instance is even asked for.
    if (info.empty()) return;
    if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
        tooltip->ShowInfo(info, &icon->gameObject());
}

}  // namespace PopupChestOpenParts
