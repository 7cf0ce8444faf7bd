// The reward reveals' icon grid.
#include "game/ui/RewardGrid.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"

namespace RewardGrid {

// Lays out and fills a grid of reward icons. Build makes the container, whose transform becomes
// the parent of the icons that Fill creates, and Fill hands each finished icon to PopIn with its
// own delay. Nothing is kept between calls, so the caller holds the container and passes it back
// to Fill.
engine::GameObject* Build(engine::GameObject* parent, engine::Vec2 position, int32_t columns, int32_t rows,
                          float scale) {
    // One gap fewer than columns: 5 columns take five cells plus 4 x 10 = 40 points.
    const float width =
        ItemReward::kSize * static_cast<float>(columns) + 10.0f * static_cast<float>(columns - 1);
    const float height = static_cast<float>(rows) * ItemReward::kSize + 10.0f * static_cast<float>(rows - 1);
    engine::GameObject* items = engine::ui::createElement(
        "ListItems", parent, engine::ui::ElementOptions::at({0.5f, 0.5f}, position, {width, height}));
    items->transform().setLocalScale({scale, scale, 1.0f});
    auto* grid = items->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({10.0f, 10.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(columns);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    return items;
}

void Fill(engine::GameObject* items, const std::optional<engine::Template>& icon,
          const std::vector<ItemRewardData>& rows, float stagger, float half) {
    if (items == nullptr) return;
    MyUtils::RemoveAllChildrenObject(items);
    for (size_t index = 0; index < rows.size(); ++index) {
        engine::GameObject* object = icon ? icon->instantiate(&items->transform()) : nullptr;
        ItemReward* widget = object != nullptr ? object->getComponent<ItemReward>() : nullptr;
        // A row without a usable widget is passed over, but its index still counts, so its turn in
        // the stagger stays as a pause.
        if (widget == nullptr) continue;
        widget->data = rows[index];
        widget->UpdateUI(false);
        PopIn(*object, static_cast<float>(index) * stagger, half);
    }
}

void PopIn(engine::GameObject& icon, float delay, float half) {
    // Shrunk at once rather than by the tween, so the icon does not show at full size while its
    // delay runs.
    icon.transform().setLocalScale({0.0f, 0.0f, 1.0f});
    const engine::Handle<engine::GameObject> alive(&icon);
    // The three steps run in turn, taking delay + 2 x half seconds: with delay 0.2 and half 0.1
    // the icon peaks at 1.3 after 0.3 seconds and settles at 1 after 0.4.
    engine::TweenManager::current()
        .sequence()
        .appendInterval(delay)
        .append(engine::DOScale(icon, engine::Vec3{1.3f, 1.3f, 1.0f}, half))
        .append(engine::DOScale(icon, engine::Vec3{1.0f, 1.0f, 1.0f}, half))
        .setIgnoreTimeScale()
        .setTarget(&icon, [alive] { return static_cast<bool>(alive); });
}

}  // namespace RewardGrid
