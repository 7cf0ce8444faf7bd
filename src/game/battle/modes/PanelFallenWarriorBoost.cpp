/*
 * Builds a row of boost slots and fills them one by one as boosts are handed in. Create makes the
 * slots hidden and keeps handles to them; AddBoost picks one by index and passes the boost to
 * SetBoost, which stores it, sets the icon and plays the pop. ClearBoost hides the slots again and
 * zeroes the count, and a starting run calls it through OnStartBattle. Other code reaches the
 * strip through the static instance, which is set when the strip wakes and emptied by the reset
 * entry.
 */
#include "game/battle/modes/PanelFallenWarriorBoost.h"

#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/ui/PopupBuilder.h"

namespace {

const engine::ResetEntry boostPanelReset("PanelFallenWarriorBoost instance", engine::ResetStage::Instances,
                                         [] { PanelFallenWarriorBoost::instance.reset(); });

constexpr float kSlotSize = 50.0f;
constexpr float kSlotSpacing = 4.0f;

FallenWarriorBoostItem* buildSlot(engine::GameObject* parent, int32_t index) {
    using engine::ui::ElementOptions;
    const float width = PanelFallenWarriorBoost::kSlotCount * kSlotSize +
                        (PanelFallenWarriorBoost::kSlotCount - 1) * kSlotSpacing;
    // Centres the row on the parent. Six slots of 50 with five gaps of 4 make 320, so slot 0 sits
    // at -160 + 25 = -135, slot 1 at -81 and slot 5 at 135.
    const float x = -width / 2.0f + kSlotSize / 2.0f + static_cast<float>(index) * (kSlotSize + kSlotSpacing);
    engine::ui::Image* bg = engine::ui::createImage(
        "BoostItem" + std::to_string(index), parent,
        ElementOptions::at({0.5f, 0.5f}, {x, 0.0f}, {kSlotSize, kSlotSize}), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(engine::Color::fromRgba8(30, 20, 50, 200));
    bg->setRaycastTarget(false);
    auto* item = bg->gameObject().addComponent<FallenWarriorBoostItem>();
    item->imgBg = bg;
    engine::GameObject* display = engine::ui::createElement(
        "BoostDisplay", &bg->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {kSlotSize, kSlotSize}));
    engine::ui::Image* icon = engine::ui::createImage(
        "IconBoost", display, ElementOptions::at({0.5f, 0.5f}, {}, {kSlotSize - 8.0f, kSlotSize - 8.0f}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    item->iconBoost = icon;
    item->boostDisplay = display;
    // A new slot starts empty: this hides the display and sets IS_ACTIVE to match, while the
    // background frame stays visible.
    item->ShowBoost(false);
    return item;
}

}  // namespace

// ---- slot ----

void FallenWarriorBoostItem::SetBoost(const FallenWarriorBoostModel& boost) {
    boostModel = boost;
    if (engine::ui::Image* icon = iconBoost.get())
        icon->setSprite(GameUtils::LoadHeroMainStatIcon(boost.boost_type).value_or(std::string()));
    ShowBoost(true);
    if (engine::GameObject* display = boostDisplay.get()) {
        // A pop may still be running when the slot is filled again within half a second. It is
        // ended first, so that two tweens do not write the same scale and the new pop starts from
        // 1.5.
        engine::DOKill(*display);
        display->transform().setLocalScale({kPopScale, kPopScale, 1.0f});
        engine::DOScale(*display, 1.0f, kPopTime).setEase(engine::Ease::OutBack);
    }
}

void FallenWarriorBoostItem::ShowBoost(bool show) {
    if (engine::GameObject* display = boostDisplay.get()) display->setActive(show);
    IS_ACTIVE = show;
}

// ---- strip ----

PanelFallenWarriorBoost* PanelFallenWarriorBoost::Create(engine::GameObject* parent) {
    auto* panel = parent->addComponent<PanelFallenWarriorBoost>();
    for (int32_t i = 0; i < kSlotCount; ++i)
        panel->listBoostItem.emplace_back(buildSlot(parent, i));
    return panel;
}

void PanelFallenWarriorBoost::awake() {
    instance = this;
}

void PanelFallenWarriorBoost::OnStartBattle() {
    ClearBoost();
}

void PanelFallenWarriorBoost::ClearBoost() {
    // Hides the displays but leaves each boostModel as it was; IS_ACTIVE, not the model, tells
    // whether a slot is filled.
    for (const auto& slot : listBoostItem)
        if (FallenWarriorBoostItem* item = slot.get()) item->ShowBoost(false);
    current_boost_count = 0;
}

void PanelFallenWarriorBoost::AddBoost(const std::optional<FallenWarriorBoostModel>& boost, int32_t index) {
    // The index is tested against the list as well as kSlotCount, since the list is public and
    // could be shorter. A wave index of 6 or more is ignored, so longer runs show six boosts.
    if (!boost || index < 0 || index >= kSlotCount || static_cast<size_t>(index) >= listBoostItem.size())
        return;
    if (FallenWarriorBoostItem* item = listBoostItem[static_cast<size_t>(index)].get()) {
        item->SetBoost(*boost);
        // Counted after the slot has taken the boost; a refused index or a dead slot leaves the
        // number unchanged.
        ++current_boost_count;
    }
}

void PanelFallenWarriorBoost::ApplyBoost() {}
