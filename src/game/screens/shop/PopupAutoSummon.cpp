// The summon animation popup and its template.
#include "game/screens/shop/PopupAutoSummon.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

namespace {

// Plays a summon animation in which items pop into a grid one after another, each ending in a
// white flash. SummonBtn draws one batch and takes its count from summonLeft; the automatic run
// calls it until summonLeft is 0. Each batch first clears the grid, so an item can be destroyed
// while its tween is pending, and the callbacks therefore reach items through handles.
// BuildTemplate sets the grid and the item template that SummonBtn needs.
constexpr float kItemSize = 90.0f;

// flash finds the mask by the name "WhiteMask", so the two must change together.
engine::GameObject* buildItem() {
    engine::GameObject* root = engine::ui::createElement(
        "SummonItem", nullptr, engine::ui::ElementOptions::at({0.5f, 0.5f}, {}, {kItemSize, kItemSize}));
    engine::ui::Image* face = engine::ui::createImage("Face", root, engine::ui::ElementOptions::stretch(),
                                                      PopupBuilder::kBoxSprite);
    face->setColor(engine::Color::fromRgba8(132, 84, 196));
    engine::ui::Image* mask = engine::ui::createImage(
        "WhiteMask", root, engine::ui::ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    mask->setColor(engine::Color::white());
    return root;
}

void flash(engine::GameObject& item) {
    engine::Transform* found = item.transform().find("WhiteMask");
    if (found == nullptr) return;
    engine::GameObject& mask = found->gameObject();
    const engine::Handle<engine::GameObject> live(&mask);
    auto& tweens = engine::TweenManager::current();
    engine::TweenHandle sequence =
        tweens.sequence()
            .append(engine::DOScale(mask, 1.25f, 0.1f).setEase(engine::Ease::InOutBounce))
            .append(engine::DOScale(mask, 0.0f, 0.1f).setEase(engine::Ease::InOutBounce));
    // The fade is joined right after the shrink is appended, so the mask fades as it shrinks and
    // not as it grows.
    if (auto* image = mask.getComponent<engine::ui::Image>())
        sequence.join(engine::ui::DOFade(*image, 0.0f, 0.1f));
    sequence
        .appendCallback([live] {
            if (engine::GameObject* object = live.get()) object->setActive(false);
        })
        .setTarget(&mask, [live] { return static_cast<bool>(live); });
}

}  // namespace

engine::GameObject* PopupAutoSummon::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAutoSummon", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupAutoSummon>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* content = engine::ui::createElement(
        "SummonContent", root, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 60.0f}, {520.0f, 800.0f}));
    auto* grid = content->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({kItemSize, kItemSize});
    grid->setSpacing({10.0f, 10.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five columns of 90 with gaps of 10 take 490 of the 520 width, and a batch of 35 makes 7
    // rows, 690 of the 800 height.
    grid->setConstraintCount(5);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    popup->summonContent = content;
    popup->testResct.emplace(fmt::format("{}/SummonItem", kTemplatePath), &buildItem);
    // Above the grid's top right corner and inside a 720 x 1280 screen (569 units above the centre).
    engine::ui::Button* close = PopupBuilder::CloseButton(root, {260.0f, 500.0f}, {64.0f, 64.0f});
    PopupBuilder::OnClick<PopupAutoSummon>(close, popup, &PopupAutoSummon::Hide);
    root->setActive(false);
    return root;
}

void PopupAutoSummon::SummonBtn(int32_t summonCount) {
    Clear();
    // Negative counts become 0. With 40 left, a batch of 35 shows 35 and leaves 5; the next shows
    // 5 and leaves 0.
    const int32_t shown = std::max(std::min(summonCount, summonLeft), 0);
    // Lowered before the grid is checked, so the automatic loop still ends when there is no grid
    // to fill.
    summonLeft = std::max(summonLeft - std::max(summonCount, 0), 0);
    engine::GameObject* content = summonContent.get();
    if (content == nullptr || !testResct) return;
    for (int32_t i = 0; i < shown; ++i) {
        engine::GameObject* item = testResct->instantiate(&content->transform());
        if (item == nullptr) continue;
        // Starts at no size, as the whole batch is created now but each item pops in at its turn.
        // The 35th starts after 34 * 0.02 = 0.68 s and, with 0.2 s of growth and 0.2 s of flash,
        // is done at about 1.08 s, inside the 2 s pause between batches.
        item->transform().setLocalScale({0.0f, 0.0f, 1.0f});
        const engine::Handle<engine::GameObject> live(item);
        engine::TweenManager::current()
            .sequence()
            .appendInterval(static_cast<float>(i) * kItemStagger)
            .append(engine::DOScale(*item, 1.0f, 0.2f).setEase(engine::Ease::InOutBounce))
            .appendCallback([live] {
                if (engine::GameObject* object = live.get()) flash(*object);
            })
            .setTarget(item, [live] { return static_cast<bool>(live); });
    }
}

void PopupAutoSummon::AutoSummonBtn() {
    startRoutine(autoSummon());
}

engine::Task<void> PopupAutoSummon::autoSummon() {
    while (summonLeft > 0) {
        SummonBtn(35);
        // The pause also follows the last batch, whose items stay in the grid because no further
        // SummonBtn clears them.
        co_await engine::delay(kBatchPause, engine::TimeKind::Real);
    }
}

void PopupAutoSummon::Clear() {
    MyUtils::RemoveAllChildrenObject(summonContent.get());
}

}  // namespace UI::Shop
