// The chest reveal and its template.
#include "game/shop/screens/PopupChestOpen2.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/UpCall.h"
#include "game/resources/LanguageUtils.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupCalls.h"

namespace {

// Hooks the reveal to PopupCalls::ChestReveal and runs it from opening to answer.
// ShowAnimRevealAsync turns the callback style of ShowAnimReveal into a task that finishes when
// the popup answers. Every way out passes through answer(), which clears the stored callback
// before calling it, so an opener is answered once whether the player taps OK, another reveal
// replaces this one or the popup is disabled.
const UpCallInstall revealsChests(PopupCalls::ChestReveal, &PopupChestOpen2::ShowAnimRevealAsync);

}  // namespace

engine::GameObject* PopupChestOpen2::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupChestOpen2", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChestOpen2>();
    popup->m_Canvas = root->getComponent<engine::ui::Canvas>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* items = engine::ui::createElement(
        "ListItems", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 80.0f}, {600.0f, 640.0f}));
    auto* grid = items->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({ItemReward::kSize, ItemReward::kSize});
    grid->setSpacing({12.0f, 12.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // With a fixed count of three columns, further rewards add rows downwards: seven rewards fill
    // two rows and put one in a third.
    grid->setConstraintCount(3);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    popup->listItems = items;
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", root, {0.0f, -360.0f}, {240.0f, 84.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    ok->gameObject().addComponent<Utils::BackButton>();
    if (auto* caption = ok->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText(LanguageUtils::GetLocalizeShort("ok", LanguageCategory::Default));
    engine::Handle<PopupChestOpen2> self(popup);
    ok->onClick().addListener([self] {
        if (PopupChestOpen2* live = self.get()) live->ClickOk();
    });
    root->setActive(false);
    return root;
}

engine::Task<OpenNextAction> PopupChestOpen2::ShowAnimRevealAsync(std::string /*title*/,
                                                                  std::shared_ptr<const ChestResultData> data,
                                                                  bool /*showAllItem*/, int32_t sort_order,
                                                                  std::string /*animChest*/,
                                                                  std::function<void()> actionOnClose) {
    PopupChestOpen2* popup = getInstance();
    if (popup == nullptr) co_return OpenNextAction::None;
    engine::CompletionSource<OpenNextAction> answer;
    // The lambda holds its own copy of the completion source, which shares its result with the one
    // in this coroutine; setting the result there is what resumes the wait below. It is mutable
    // because setResult is called on the captured copy.
    popup->ShowAnimReveal(std::move(data), sort_order, std::move(actionOnClose),
                          [answer](OpenNextAction action) mutable { answer.setResult(action); });
    engine::Task<OpenNextAction> wait = answer.task();
    co_return co_await wait;
}

void PopupChestOpen2::ShowAnimReveal(std::shared_ptr<const ChestResultData> record, int32_t sort_order,
                                     std::function<void()> actionOnClose,
                                     std::function<void(OpenNextAction)> actionNext) {
    // This must come before actionNext_ is overwritten, or the earlier opener would wait for an
    // answer that can no longer arrive.
    answer(OpenNextAction::None);  // an opening still waiting is closed by this one
    data = std::move(record);
    actionOnClose_ = std::move(actionOnClose);
    actionNext_ = std::move(actionNext);
    // The same instance serves many openings, and ClickOk left this true at the last one; without
    // the reset the OK button would stay dead.
    closing_ = false;
    Show();
    if (engine::ui::Canvas* canvas = m_Canvas.get()) canvas->setSortingOrder(sort_order);
    // The layer keeper applies its order when it starts, after this first show: it keeps this one.
    if (auto* layer = gameObject().getComponent<PopupOrderController>())
        layer->m_PopupOrder = static_cast<PopupOrder>(sort_order);
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundOpenShopChest();
    engine::GameObject* items = listItems.get();
    if (items == nullptr) return;
    // The icons of the previous reveal are removed first, so the grid holds the rewards of this
    // record alone.
    MyUtils::RemoveAllChildrenObject(items);
    for (const ItemRewardData& entry : BaseRewardData::GetListItemRewardData(data.get(), false))
        if (ItemReward* widget = ItemReward::Create(items)) widget->SetData(entry);
}

std::vector<ItemReward*> PopupChestOpen2::shownItems() const {
    std::vector<ItemReward*> shown;
    if (engine::GameObject* items = listItems.get())
        for (ItemReward* widget : items->getComponentsInChildren<ItemReward>())
            if (!widget->gameObject().isDestroyPending()) shown.push_back(widget);
    return shown;
}

void PopupChestOpen2::ClickOk() {
    // closing_ stays true through the delay before the popup hides, so a second tap on OK in that
    // time neither repeats the close action nor starts the icons again.
    if (closing_ || !gameObject().activeInHierarchy()) return;
    closing_ = true;
    if (actionOnClose_) {
        // Moved out and cleared first, so the action runs once even if it leads back into this
        // popup.
        std::function<void()> action = std::move(actionOnClose_);
        actionOnClose_ = nullptr;
        action();
    }
    // The hook may be unset, and it may also report that nothing flies; in both cases the popup
    // answers and closes at once. The shown items are collected now, while they are still active.
    const auto& flyingRewards = CountFXManager::RevealFlyingRewards();
    const bool flying = flyingRewards && flyingRewards(shownItems());
    if (!flying) {
        answer(OpenNextAction::None);
        Hide();
        return;
    }
    engine::Handle<PopupChestOpen2> self(this);
    // Counted in real time, so a paused or slowed game does not hold the popup open. The popup is
    // looked up again when the delay ends, as it may have been destroyed meanwhile.
    callDelayed(kFlyingRewardsDelay, engine::TimeKind::Real, [self] {
        PopupChestOpen2* popup = self.get();
        if (popup == nullptr) return;
        popup->answer(OpenNextAction::None);
        popup->Hide();
    });
}

// Does nothing when no opener waits, which lets the callers use it freely: ClickOk answers and
// then hides, and the onDisable that follows finds actionNext_ empty. The member is cleared before
// the call because the opener may resume inside it and start the next reveal, which stores a new
// callback here.
void PopupChestOpen2::answer(OpenNextAction action) {
    if (!actionNext_) return;
    std::function<void(OpenNextAction)> next = std::move(actionNext_);
    actionNext_ = nullptr;
    next(action);
}

void PopupChestOpen2::onDisable() {
    // The base class handles the disabling first; the answer comes last because it can run the
    // opener's code.
    SingletonPopup::onDisable();
    answer(OpenNextAction::None);
}
