// The older chest reveal and its template.
#include "game/screens/shop/PopupChestOpen.h"

#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/PopupChestOpenParts.h"
#include "game/shop/OfferMgr.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardGrid.h"

namespace {

// Plays a chest opening and then shows its rewards with buttons that report what the player wants
// next. Both public show methods go through layOut, which stores the result data and fills the
// icon list, and then open, which hides the list and buttons and starts the chest. The chest's
// animation event leads to ShowItems, which brings them back. The buttons end in finish, which
// hands one OpenNextAction to the stored callback, and closing_ makes clicks after the first do
// nothing. If the popup is destroyed before that, onDestroy answers None.
std::string upper(std::string text) {
    // Changes only the bytes a to z, for example 'o' (111) to 'O' (79). Accented letters and other
    // multi-byte UTF-8 text pass through unchanged, because their bytes lie outside that range.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

engine::GameObject* PopupChestOpen::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupChestOpen", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChestOpen>();
    // Kept so that each opening can set its own sorting order on the canvas in open.
    popup->m_Canvas = root->getComponent<engine::ui::Canvas>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* title = engine::ui::createElement(
        "TitleLayout", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 540.0f}, {560.0f, 70.0f}));
    popup->txtTitle = PopupBuilder::Title("TxtTitle", title, {0.0f, 0.0f}, {560.0f, 70.0f}, 40.0f);
    popup->titleLayout = title;
    popup->chestAnimation = ChestAnimation::Create(root, "Chest", {0.0f, 330.0f}, {300.0f, 300.0f});
    popup->txtRewards = PopupBuilder::Title("TxtRewards", root, {0.0f, 150.0f}, {560.0f, 50.0f}, 32.0f);
    PopupBuilder::SetText(popup->txtRewards, upper(LanguageUtils::GetLocalizeString("rewards", "Rewards",
                                                                                    LanguageCategory::Shop)));
    engine::GameObject* items = PopupChestOpenParts::RewardGrid(root, {0.0f, -60.0f}, {600.0f, 360.0f});
    popup->listItems = items;

    engine::GameObject* holder = engine::ui::createElement(
        "BtnHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -380.0f}, {600.0f, 200.0f}));
    popup->btnHolder = holder;
    engine::ui::Button* close = PopupBuilder::CaptionButton("BtnClose", holder, {0.0f, -50.0f},
                                                            {240.0f, 84.0f}, Color::fromRgba8(74, 168, 84));
    // Ties the back key to the close button, so leaving that way follows the same path as a click
    // on it.
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(close)->setText(LanguageUtils::GetLocalizeShort("ok", LanguageCategory::Default));
    PopupBuilder::OnClick(close, popup, &PopupChestOpen::ClickClose);
    engine::ui::Button* again = PopupBuilder::CaptionButton("BtnOpenAgain", holder, {-150.0f, 50.0f},
                                                            {240.0f, 84.0f}, Color::fromRgba8(214, 128, 48));
    PopupBuilder::CaptionOf(again)->setText(
        LanguageUtils::GetLocalizeString("open_again", "Open again", LanguageCategory::Shop));
    PopupBuilder::OnClick(again, popup, &PopupChestOpen::OpenAgainClick);
    again->gameObject().setActive(false);  // every reveal hides it
    popup->btnOpenAgain = again;
    engine::ui::Button* goTo = PopupBuilder::CaptionButton("BtnGoToChest", holder, {150.0f, 50.0f},
                                                           {240.0f, 84.0f}, Color::fromRgba8(58, 132, 226));
    PopupBuilder::CaptionOf(goTo)->setText(
        LanguageUtils::GetLocalizeString("go_to_chest", "Go to chest", LanguageCategory::Shop));
    PopupBuilder::OnClick(goTo, popup, &PopupChestOpen::GoToChestClick);
    goTo->gameObject().setActive(false);  // every reveal hides it; the change button takes its place
    popup->btnGoToChest = goTo;
    engine::ui::Button* change = PopupBuilder::CaptionButton("BtnChange", holder, {150.0f, 50.0f},
                                                             {240.0f, 84.0f}, Color::fromRgba8(150, 82, 214));
    PopupBuilder::CaptionOf(change)->setText(
        LanguageUtils::GetLocalizeString("change", "Change", LanguageCategory::Shop));
    PopupBuilder::OnClick(change, popup, &PopupChestOpen::ClickChange);
    popup->btnChange = change;
    root->setActive(false);
    return root;
}

// Turns the callback form into an awaitable one. The parameters are taken by value because a
// coroutine can outlive the caller's arguments. Without a popup instance the answer is None at
// once.
engine::Task<OpenNextAction> PopupChestOpen::ShowAnimRevealAsync(std::string title,
                                                                 std::shared_ptr<const ChestResultData> data,
                                                                 int32_t sort_order) {
    PopupChestOpen* popup = getInstance();
    if (popup == nullptr) co_return OpenNextAction::None;
    engine::CompletionSource<OpenNextAction> answer;
    // The callback holds its own copy of the completion source, and the popup keeps that callback
    // until a button or onDestroy answers. The wait below lasts until then.
    popup->ShowAnimReveal(
        title, std::move(data), [answer](OpenNextAction action) mutable { answer.setResult(action); },
        sort_order);
    engine::Task<OpenNextAction> wait = answer.task();
    co_return co_await wait;
}

// Must run before open, which reads _data to decide on the change button. An empty title code
// clears the title instead of looking up a text.
void PopupChestOpen::layOut(const std::string& title_code, std::shared_ptr<const ChestResultData> data) {
    PopupBuilder::SetText(txtTitle, title_code.empty() ? std::string()
                                                       : upper(LanguageUtils::GetLocalizeString(
                                                             title_code, "OPEN", LanguageCategory::Default)));
    Show();
    PopupBuilder::SetShown(btnOpenAgain, false);
    _data = std::move(data);
    // The icons' click handlers hold a handle rather than this, so a click that comes after the
    // popup is gone finds nothing and does nothing.
    const engine::Handle<PopupChestOpen> self(this);
    OfferMgr::ShowChestResult(listItems.get(), _data, [self](ItemReward* icon) {
        if (PopupChestOpen* popup = self.get()) popup->ClickItem(icon);
    });
}

// Starts one opening: stores the callback and chest kind, and resets closing_ so the buttons
// respond again.
void PopupChestOpen::open(const std::string& chestType, std::function<void(OpenNextAction)> action,
                          int32_t sort_order) {
    PopupBuilder::SetShown(btnGoToChest, false);
    actionNext_ = std::move(action);
    chestType_ = chestType;
    closing_ = false;
    // The list, buttons and title stay hidden while the chest opens; ShowItems turns all three
    // back on.
    if (engine::GameObject* items = listItems.get()) items->setActive(false);
    if (engine::GameObject* holder = btnHolder.get()) holder->setActive(false);
    if (engine::GameObject* title = titleLayout.get()) title->setActive(false);
    if (ChestAnimation* chest = chestAnimation.get()) {
        chest->gameObject().setActive(true);
        const engine::Handle<PopupChestOpen> self(this);
        chest->OnAnimEvent = [self] {
            PopupChestOpen* popup = self.get();
            if (popup == nullptr) return;
            // The hook is dropped at the first event, so a later event from the same chest can't
            // run ShowItems again and restart the icons.
            if (ChestAnimation* shown = popup->chestAnimation.get()) shown->OnAnimEvent = nullptr;
            popup->ShowItems();
        };
        chest->ShowOpenAnim(chestType, ItemRarity::Common);
    }
    if (engine::ui::Canvas* canvas = m_Canvas.get()) canvas->setSortingOrder(sort_order);
    PopupBuilder::SetShown(btnChange, _data && _data->showBtnChange);
}

void PopupChestOpen::ShowAnimReveal(const std::string& title, std::shared_ptr<const ChestResultData> data,
                                    std::function<void(OpenNextAction)> checkGoToChestAction,
                                    int32_t sort_order) {
    layOut(title, std::move(data));
    if (engine::ui::Text* caption = txtRewards.get()) caption->gameObject().setActive(true);
    open("ChestSilver", std::move(checkGoToChestAction), sort_order);
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundOpenShopChest();
}

void PopupChestOpen::ShowWithChestAnim(const std::string& chestType, const std::string& title_code,
                                       std::shared_ptr<const ChestResultData> data,
                                       std::function<void(OpenNextAction)> callback, int32_t sort_order) {
    SimpleLog::Log("ShowSettings with anim", chestType);
    layOut(title_code, std::move(data));
    if (engine::ui::Text* caption = txtRewards.get()) caption->gameObject().setActive(false);
    open(chestType, std::move(callback), sort_order);
}

// Second half of an opening, reached from the chest's animation event. The children were created
// earlier by layOut; here they are only made visible and animated.
void PopupChestOpen::ShowItems() {
    engine::GameObject* items = listItems.get();
    if (items == nullptr) return;
    items->setActive(true);
    std::vector<engine::GameObject*> icons;
    std::vector<engine::GameObject*> slots;
    for (engine::Transform* child : items->transform().children()) {
        engine::GameObject& object = child->gameObject();
        // Children already marked for destruction can still be in the list, for instance icons of
        // an earlier layout. Counting them would leave gaps in the pop-in delays.
        if (object.isDestroyPending()) continue;
        (object.getComponent<ItemReward>() != nullptr ? icons : slots).push_back(&object);
    }
    SimpleLog::Log("ListReward items", static_cast<int32_t>(icons.size()));
    // Each icon starts one step after the one before it: with kShowStep 0.05, the first has delay
    // 0 and the fourth 3 × 0.05 = 0.15 seconds.
    for (size_t i = 0; i < icons.size(); ++i)
        RewardGrid::PopIn(*icons[i], static_cast<float>(i) * kShowStep, kPopHalf);
    // Gear slot icons, when the layout made any.
    SimpleLog::Log("ListReward items", static_cast<int32_t>(slots.size()));
    // The delays count from zero again, so the slot icons pop in alongside the reward icons and
    // not after them.
    for (size_t i = 0; i < slots.size(); ++i)
        RewardGrid::PopIn(*slots[i], static_cast<float>(i) * kShowStep, kPopHalf);
    if (engine::GameObject* holder = btnHolder.get()) holder->setActive(true);
    if (engine::GameObject* title = titleLayout.get()) title->setActive(true);
}

// Common end of the buttons. The callback is moved to a local and the member emptied before
// RemovePopup, so onDestroy finds nothing to answer and the caller doesn't get None ahead of the
// real action. After RemovePopup only locals are used, because the popup may be gone.
void PopupChestOpen::finish(OpenNextAction action) {
    std::function<void(OpenNextAction)> next = std::move(actionNext_);
    actionNext_ = nullptr;
    RemovePopup();
    if (next) next(action);
}

void PopupChestOpen::ClickClose() {
    if (closing_) return;
    closing_ = true;
    // A false result means no count effect is flying, so the popup closes at once. Otherwise it
    // stays for kFlyingRewardsDelay, a quarter of a second, with closing_ already set to block the
    // other buttons.
    if (!CountFXManager::ShowFXCountRewards(listItems.get())) {
        finish(OpenNextAction::None);
        return;
    }
    // The popup can be destroyed during the delay; the handle then yields null, and onDestroy has
    // given the answer instead.
    const engine::Handle<PopupChestOpen> self(this);
    callDelayed(kFlyingRewardsDelay, engine::TimeKind::Real, [self] {
        if (PopupChestOpen* popup = self.get()) popup->finish(OpenNextAction::None);
    });
}

void PopupChestOpen::GoToChestClick() {
    if (closing_) return;
    closing_ = true;
    finish(OpenNextAction::GoToChest);
}

void PopupChestOpen::ClickChange() {
    if (closing_) return;
    closing_ = true;
    finish(OpenNextAction::ChangeItem);
}

void PopupChestOpen::OpenAgainClick() {
    if (closing_) return;
    // Action and chest kind are copied before ClickClose, because closing can remove the popup
    // together with these members. The opener thus gets None from the close, and the open-again
    // action is called afterwards.
    const std::function<void(const std::string&)> again = openAgainAction;
    const std::string kind = chestType_;
    ClickClose();
    if (again) again(kind);
}

void PopupChestOpen::ClickItem(ItemReward* icon) {
    PopupChestOpenParts::ShowIconInfo(icon);
}

// Acts only if no button has answered yet. Without it a caller awaiting ShowAnimRevealAsync would
// wait forever when the popup is destroyed from outside.
void PopupChestOpen::onDestroy() {
    if (actionNext_) {
        std::function<void(OpenNextAction)> next = std::move(actionNext_);
        actionNext_ = nullptr;
        next(OpenNextAction::None);
    }
    SingletonPopup::onDestroy();
}
