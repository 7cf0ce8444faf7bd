// The chest reveal and its template.
#include "game/screens/shop/PopupChestOpen2.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/MyUtilsText.h"
#include "game/core/UpCall.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/PopupChestOpenParts.h"
#include "game/services/GameTracking.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/BackButton.h"
#include "game/ui/ChestAnimation.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupCalls.h"
#include "game/ui/RewardGrid.h"

namespace {

// Reveals a chest's rewards one by one or all together and reports when the player is done.
// ShowAnimReveal resets the state and queues the rewards; the chest's animation event or a short
// delay then calls RevealStep, which shows the first reward or the whole list. Next takes one row
// at a time from the queue, Skip all goes straight to the full list, and OK closes through
// DoClose. Two shared values hold this together: opening_, which makes steps of an earlier opening
// do nothing, and actionNext, which answer empties so that each caller hears back once.
const UpCallInstall revealsChests(PopupCalls::ChestReveal, &PopupChestOpen2::ShowAnimRevealAsync);

constexpr const char* kEffectSlot = "burst";

using engine::ui::setShown;

}  // namespace

engine::GameObject* PopupChestOpen2::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupChestOpen2", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupChestOpen2>();
    popup->m_Canvas = root->getComponent<engine::ui::Canvas>();
    PopupBuilder::Dimmer(root);

    // The burst behind the chest: its 384-pixel pictures fill 440 points.
    engine::GameObject* effect = engine::ui::createElement(
        "ChestOpenEffect", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 330.0f}, {440.0f, 440.0f}));
    auto* burst = effect->addComponent<engine::SkeletonGraphic>(kEffectSkeleton);
    burst->setFigureSize({440.0f, 440.0f});
    burst->setUseUnscaledTime(true);
    // 3.84 is the picture size of 384 pixels divided by 100. The scale is therefore about 114.6,
    // and 3.84 × 114.6 gives the wanted 440 points.
    const float burstScale = 440.0f / 3.84f;
    effect->transform().setLocalScale({burstScale, burstScale, 1.0f});
    // Hidden until ShowChestOpenEffect turns it on; each new reveal hides it again.
    effect->setActive(false);
    popup->animChestOpenEffect = burst;
    popup->chestAnimation = ChestAnimation::Create(root, "Chest", {0.0f, 330.0f}, {300.0f, 300.0f});

    engine::GameObject* items = PopupChestOpenParts::RewardGrid(root, {0.0f, -10.0f}, {600.0f, 420.0f});
    popup->listItems = items;

    engine::ui::Text* info = PopupBuilder::Label("TxtInfo", root, {0.0f, 10.0f}, {580.0f, 50.0f}, 34.0f);
    info->setColor(Color::white());
    info->setOutline(Color::black(), 2.0f);
    info->gameObject().setActive(false);
    popup->txtInfo = info;
    engine::ui::Text* rarity = PopupBuilder::Label("TxtRarity", root, {0.0f, -40.0f}, {580.0f, 44.0f}, 30.0f);
    rarity->gameObject().setActive(false);
    popup->txtRarity = rarity;

    const engine::Handle<PopupChestOpen2> self(popup);
    engine::ui::Button* skip = PopupBuilder::CaptionButton("BtnSkipAll", root, {-130.0f, -420.0f},
                                                           {220.0f, 84.0f}, Color::fromRgba8(214, 128, 48));
    PopupBuilder::CaptionOf(skip)->setText(
        LanguageUtils::GetLocalizeString("skip_all", "Skip all", LanguageCategory::Default));
    // Mid-reveal the back key shows everything; once the OK button shows it closes.
    skip->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::OnClick(skip, popup, &PopupChestOpen2::ClickSkipAll);
    skip->gameObject().setActive(false);
    popup->btnSkipAll = skip;

    engine::ui::Button* next = PopupBuilder::CaptionButton("BtnNext", root, {130.0f, -420.0f},
                                                           {220.0f, 84.0f}, Color::fromRgba8(58, 132, 226));
    PopupBuilder::CaptionOf(next)->setText(
        LanguageUtils::GetLocalizeString("next", "Next", LanguageCategory::Default));
    PopupBuilder::OnClick(next, popup, &PopupChestOpen2::ClickNext);
    // The badge of the rewards still to reveal.
    engine::ui::Image* badge = engine::ui::createImage(
        "NextBadge", &next->gameObject(), ElementOptions::at({1.0f, 1.0f}, {-6.0f, -6.0f}, {46.0f, 46.0f}));
    badge->setColor(Color::fromRgba8(220, 62, 62));
    badge->setRaycastTarget(false);
    engine::ui::Text* count =
        PopupBuilder::Label("TxtNext", &badge->gameObject(), {0.0f, 0.0f}, {46.0f, 46.0f}, 26.0f);
    count->setRaycastTarget(false);
    count->setColor(Color::white());
    popup->txtNext = count;
    // Built as the reveal ends, with the OK button alone; a reveal shows this one in its place while rewards
    // remain.
    next->gameObject().setActive(false);
    popup->btnNext = next;

    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", root, {0.0f, -420.0f}, {240.0f, 84.0f},
                                                         Color::fromRgba8(74, 168, 84));
    ok->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(ok)->setText(LanguageUtils::GetLocalizeShort("ok", LanguageCategory::Default));
    PopupBuilder::OnClick(ok, popup, &PopupChestOpen2::ClickOk);
    popup->btnOk = ok;
    root->setActive(false);
    return root;
}

// Awaitable form of ShowAnimReveal, and the one installed in PopupCalls::ChestReveal, so its
// parameter list has to match that hook. Strings and callback are taken by value because the
// coroutine can outlive the caller's arguments.
engine::Task<OpenNextAction> PopupChestOpen2::ShowAnimRevealAsync(std::string title,
                                                                  std::shared_ptr<const ChestResultData> data,
                                                                  bool showAllItem, int32_t sort_order,
                                                                  std::string animChest,
                                                                  std::function<void()> actionOnClose) {
    PopupChestOpen2* popup = getInstance();
    // Without a popup instance the caller gets None at once, and actionOnClose is not run.
    if (popup == nullptr) co_return OpenNextAction::None;
    engine::CompletionSource<OpenNextAction> answer;
    popup->ShowAnimReveal(
        title, std::move(data), showAllItem,
        [answer](OpenNextAction action) mutable { answer.setResult(action); }, sort_order, animChest,
        std::move(actionOnClose));
    engine::Task<OpenNextAction> wait = answer.task();
    co_return co_await wait;
}

void PopupChestOpen2::ShowAnimReveal(const std::string& /*title*/,
                                     std::shared_ptr<const ChestResultData> data, bool showAllItem,
                                     std::function<void(OpenNextAction)> next, int32_t sort_order,
                                     const std::string& animChest, std::function<void()> actionOnClose) {
    // This has to come before actionNext is overwritten below; otherwise the earlier caller would
    // never get its answer.
    answer(OpenNextAction::None);  // an opening still waiting is closed by this one
    // The delayed steps capture this number and compare it later. If a step of opening 4 is still
    // pending when opening 5 starts, it sees 5 and returns.
    const uint64_t opening = ++opening_;
    revealed_ = false;
    closing_ = false;
    Show();
    _data = std::move(data);
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data.get(), false);
    // The queue is a working copy that shrinks as rewards are shown, while _queueRewardCount keeps
    // the starting total for RevealStep.
    _queueRewardData.assign(listItemRewardData.begin(), listItemRewardData.end());
    isShowAll = showAllItem;
    _queueRewardCount = static_cast<int32_t>(listItemRewardData.size());
    actionNext = std::move(next);
    onClose = std::move(actionOnClose);

    if (engine::GameObject* items = listItems.get()) {
        // Clears the icons of the previous opening, since the same popup object can be used for
        // several reveals.
        MyUtils::RemoveAllChildrenObject(items);
        items->setActive(false);
    }
    PopupBuilder::SetShown(btnSkipAll, false);
    setShown(txtInfo, false);
    setShown(txtRarity, false);
    if (engine::SkeletonGraphic* effect = animChestOpenEffect.get()) effect->gameObject().setActive(false);

    const engine::Handle<PopupChestOpen2> self(this);
    // Stands in for the chest's event when no chest plays, so the rewards still appear. The delay
    // runs in real time.
    auto revealLater = [&] {
        callDelayed(kRevealDelay, engine::TimeKind::Real, [self, opening] {
            if (PopupChestOpen2* popup = self.get()) popup->RevealStep(opening);
        });
    };
    if (ChestAnimation* chest = chestAnimation.get()) {
        // An empty animChest means a reveal without a chest: the chest is hidden and the delay
        // leads to the rewards.
        if (animChest.empty()) {
            chest->gameObject().setActive(false);
            revealLater();
        } else {
            chest->gameObject().setActive(true);
            chest->OnAnimEvent = [self, opening] {
                if (PopupChestOpen2* popup = self.get()) popup->RevealStep(opening);
            };
            chest->ShowOpenAnim(animChest, ItemRarity::Common);
        }
    } else {
        revealLater();
    }

    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundOpenShopChest();
    if (engine::ui::Canvas* canvas = m_Canvas.get()) canvas->setSortingOrder(sort_order);
    // The layer keeper applies its order when it starts, after this first show: it keeps this one.
    if (auto* layer = gameObject().getComponent<PopupOrderController>())
        layer->m_PopupOrder = static_cast<PopupOrder>(sort_order);
    PopupBuilder::SetShown(btnOk, false);
    // The badge starts at the full count, for example 3 for three rewards, and ShowOneItem lowers
    // it as they appear.
    PopupBuilder::SetText(txtNext, std::to_string(_queueRewardData.size()));
    ShowRemaining(true);
}

// Runs once per opening. It returns for a step of an earlier opening, for a second signal such as
// a repeated chest event, and when the popup is no longer visible.
void PopupChestOpen2::RevealStep(uint64_t opening) {
    if (opening != opening_ || revealed_ || !gameObject().activeInHierarchy()) return;
    revealed_ = true;
    if (engine::GameObject* items = listItems.get()) items->setActive(true);
    // The test uses the starting total, not what is left. A single reward needs neither Next nor
    // Skip all, so OK shows right away, as it does when everything is shown together.
    if (_queueRewardCount == 1 || isShowAll) {
        PopupBuilder::SetShown(btnOk, true);
        PopupBuilder::SetShown(btnSkipAll, false);
        ShowRemaining(false);
        if (isShowAll)
            ShowAllItems();
        else
            PopOneItemAndShow();
        // From here the flag means that everything is on screen, which keeps ClickNext from
        // building the full list again after a single reward.
        isShowAll = true;
        return;
    }
    PopupBuilder::SetShown(btnSkipAll, true);
    PopOneItemAndShow();
}

// Takes the front reward and shows it. Errors are reported to tracking and stop here, so a failed
// icon doesn't break the click or chest event that led to it.
void PopupChestOpen2::PopOneItemAndShow() {
    try {
        if (_queueRewardData.empty()) throw std::runtime_error("no reward left to reveal");
        // Copied, not referenced: pop_front destroys the element, and the row is still needed for
        // showing and for putting it back.
        const ItemRewardData row = _queueRewardData.front();
        _queueRewardData.pop_front();
        try {
            ShowOneItem(row);
        } catch (...) {
            // Back to the front, so the order is kept and the next click tries the same reward
            // again.
            _queueRewardData.push_front(row);
            throw;
        }
    } catch (const std::exception& e) {
        GameTracking::TrackErrorCrash("PopOneItemAndShow", e.what());
    }
}

// Makes one clickable icon in the list and starts its pop-in after popDelay. It throws when the
// container or icon is missing; both callers' paths catch that and report it.
ItemReward* PopupChestOpen2::PlaceIcon(const ItemRewardData& row, float popDelay) {
    engine::GameObject* items = listItems.get();
    if (items == nullptr) throw std::runtime_error("the reveal has no icon container");
    ItemReward* widget = ItemReward::Create(items);
    if (widget == nullptr) throw std::runtime_error("no reward icon could be made");
    widget->SetData(row);
    // The click handler holds a handle, so an icon that outlives the popup calls nothing.
    const engine::Handle<PopupChestOpen2> self(this);
    widget->OnClickAction = [self](ItemReward* icon) {
        if (PopupChestOpen2* popup = self.get()) popup->ClickItem(icon);
    };
    RewardGrid::PopIn(widget->gameObject(), popDelay, kPopHalf);
    return widget;
}

void PopupChestOpen2::ShowOneItem(const ItemRewardData& row) {
    // Only one reward is on view in this mode, so the previous icon goes first.
    MyUtils::RemoveAllChildrenObject(listItems.get());
    ItemReward* widget = PlaceIcon(row, kPopDelay);
    const std::string name = widget->GetNameTitle();
    PopupBuilder::SetText(txtInfo, name);
    // A reward without a name hides the line instead of leaving an empty one.
    setShown(txtInfo, !name.empty());
    if (engine::ui::Text* rarity = txtRarity.get()) {
        // Only equipment shows a rarity line; for other rewards the line is hidden, so the text of
        // an earlier item doesn't stay on screen.
        const bool gear = row.type == RewardType::equipment;
        rarity->gameObject().setActive(gear);
        if (gear) {
            rarity->setColor(GameUtils::GetColorOfRarity(row.rarity));
            rarity->setOutline(MyUtils::ParseColor(row.rarity == ItemRarity::Exotic ? "FFB500" : "000000"),
                               2.0f);
            rarity->setText(
                LanguageUtils::GetLocalizeShort(EnumToString(row.rarity), LanguageCategory::Default));
        }
    }
    // Runs after the row has left the queue, so the badge counts what is still to come: with three
    // rewards it reads 2 at the first one. If the icon fails, this line isn't reached and the old
    // count stays.
    PopupBuilder::SetText(txtNext, std::to_string(_queueRewardData.size()));
}

// Final state of a reveal: replaces whatever is on view with the full list and leaves OK as the
// way out.
void PopupChestOpen2::ShowAllItems() {
    MyUtils::RemoveAllChildrenObject(listItems.get());
    // Read again from _data and not from the queue, so rewards already shown, or cleared by Skip
    // all, appear as well.
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data.get(), false);
    for (size_t i = 0; i < listItemRewardData.size(); ++i) {
        try {
            PlaceIcon(listItemRewardData[i], static_cast<float>(i) * kShowAllStep);
        } catch (const std::exception& e) {
            GameTracking::TrackErrorCrash("ShowAllItems", e.what());
            // The loop stops at the first failure, but the buttons below are still set, so the
            // player can close the popup.
            break;
        }
    }
    PopupBuilder::SetShown(btnOk, true);
    PopupBuilder::SetShown(btnSkipAll, false);
    ShowRemaining(false);
    setShown(txtInfo, false);
    setShown(txtRarity, false);
    isShowAll = true;
}

void PopupChestOpen2::ShowRemaining(bool shown) {
    // The next button goes with its count: once everything shows it has nothing left to do.
    PopupBuilder::SetShown(btnNext, shown);
    setShown(txtNext, shown);
}

// With three rewards, RevealStep shows the first and two clicks show the others. The next click
// finds the queue empty and shows all three together, which also hides this button.
void PopupChestOpen2::ClickNext() {
    if (closing_) return;
    if (!_queueRewardData.empty()) {
        PopOneItemAndShow();
        return;
    }
    if (!isShowAll) ShowAllItems();
}

void PopupChestOpen2::ClickSkipAll() {
    if (closing_) return;
    // Emptied so that no single reward can be taken from the queue after the full list is up.
    _queueRewardData.clear();
    ShowAllItems();
}

void PopupChestOpen2::ClickOk() {
    if (closing_ || !gameObject().activeInHierarchy()) return;
    if (onClose) {
        // Moved out before the call, so it runs once even if the action leads back here. It runs
        // before the opener gets its answer from DoClose.
        const std::function<void()> action = std::move(onClose);
        onClose = nullptr;
        action();
    }
    DoClose();
}

void PopupChestOpen2::ClickItem(ItemReward* icon) {
    PopupChestOpenParts::ShowIconInfo(icon);
}

// Plays the burst that matches a rarity. Only UnCommon, Rare and Epic have one, and is_special
// changes the choice for Epic alone; other values return without touching the effect.
void PopupChestOpen2::ShowChestOpenEffect(ItemRarity rarity, bool is_special) {
    const char* animation = nullptr;
    switch (rarity) {
        case ItemRarity::UnCommon:
            animation = "UnCommon";
            break;
        case ItemRarity::Rare:
            animation = "Rare";
            break;
        case ItemRarity::Epic:
            animation = is_special ? "Epic_S" : "Epic";
            break;
        default:
            return;
    }
    engine::SkeletonGraphic* effect = animChestOpenEffect.get();
    if (effect == nullptr) return;
    // The picture hookup is made once per popup, at the first burst, and the flag keeps later
    // bursts from adding it again.
    if (!followsEffectPictures_) {
        ChestAnimation::FollowPictures(*effect, kEffectSlot);
        followsEffectPictures_ = true;
    }
    effect->gameObject().setActive(true);
    effect->state().clearTrack(0);
    effect->state().setAnimation(0, animation, false);
    effect->advance(0.0);
}

void PopupChestOpen2::DoClose() {
    if (closing_) return;
    closing_ = true;
    const auto& flyingRewards = CountFXManager::RevealFlyingRewards();
    // The hook may be unset; the check on the left then gives false, shownItems isn't evaluated,
    // and the popup closes without a delay.
    const bool flying = flyingRewards && flyingRewards(shownItems());
    if (!flying) {
        answer(OpenNextAction::None);
        Hide();
        return;
    }
    const uint64_t opening = opening_;
    const engine::Handle<PopupChestOpen2> self(this);
    callDelayed(kFlyingRewardsDelay, engine::TimeKind::Real, [self, opening] {
        PopupChestOpen2* popup = self.get();
        // During the delay the popup may have been destroyed, disabled or reused for another
        // reveal. The last two change opening_, so this close can't hide a newer reveal or answer
        // its caller.
        if (popup == nullptr || popup->opening_ != opening) return;
        popup->answer(OpenNextAction::None);
        popup->Hide();
    });
}

// Collects the icons the flying effect starts from. Removed icons can still hang under the list
// until their destruction is carried out, so those marked for it are left out.
std::vector<ItemReward*> PopupChestOpen2::shownItems() const {
    std::vector<ItemReward*> shown;
    if (engine::GameObject* items = listItems.get())
        for (ItemReward* widget : items->getComponentsInChildren<ItemReward>())
            if (!widget->gameObject().isDestroyPending()) shown.push_back(widget);
    return shown;
}

void PopupChestOpen2::answer(OpenNextAction action) {
    if (!actionNext) return;
    // The member is emptied before the call, so a callback that starts another reveal can store
    // its own without it being wiped here, and a repeated answer does nothing.
    std::function<void(OpenNextAction)> next = std::move(actionNext);
    actionNext = nullptr;
    next(action);
}

// Covers a popup that is hidden without a click on OK: the waiting caller gets None. After a
// normal close actionNext is already empty, so no second answer follows.
void PopupChestOpen2::onDisable() {
    SingletonPopup::onDisable();
    // The opening is over: its delayed steps no longer act.
    ++opening_;
    answer(OpenNextAction::None);
}
