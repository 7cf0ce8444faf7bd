// The ruby confirmation and its template.
#include "game/screens/shop/PopupConfirmRuby.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/database/GameDataStore.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Asks the player to confirm a ruby price and hands the yes or no to whoever opened the popup.
// Show stores the opener's action and fills one reused instance, either with a copy of the item on
// screen or with a message. The button handlers, a newer Show and onDestroy can each end the wait;
// they all take the stored action out of the member before calling it, so one request gets at most
// one answer. ShowAsync wraps the same path in a task for coroutine callers.
ChestAnimation* chestOf(engine::GameObject* object) {
    return object != nullptr ? object->getComponentInChildren<ChestAnimation>(true) : nullptr;
}

}  // namespace

// Builds the inactive template and stores its parts in handles that Show fills later. The item
// area and the message are laid over the same centre, since Show turns on just one of them.
engine::GameObject* PopupConfirmRuby::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupConfirmRuby", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupConfirmRuby>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 640.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Title("TxtTitle", body, {0.0f, 285.0f}, {420.0f, 50.0f}, 30.0f);
    PopupBuilder::SetText(popup->txtTitle,
                          LanguageUtils::GetLocalizeString("confirm", "CONFIRM", LanguageCategory::Shop));
    engine::ui::Image* background =
        engine::ui::createImage("Bg", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 80.0f}, {300.0f, 300.0f}),
                                PopupBuilder::kBoxSprite);
    background->setRaycastTarget(false);
    popup->bg = background;
    popup->objectHolder = engine::ui::createElement(
        "ObjectHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 80.0f}, {280.0f, 280.0f}));
    popup->txtQuantity = PopupBuilder::Label("TxtQuantity", body, {0.0f, -45.0f}, {300.0f, 44.0f}, 30.0f);
    if (engine::ui::Text* quantity = popup->txtQuantity.get()) {
        quantity->setColor(Color::white());
        quantity->setOutline(Color::black(), 2.0f);
    }
    popup->txtMsg = PopupBuilder::Label("TxtMsg", body, {0.0f, 80.0f}, {440.0f, 220.0f}, 28.0f);
    popup->txtMsg->setColor(Color::white());

    engine::ui::Button* yes = PopupBuilder::CaptionButton("BtnContinue", body, {0.0f, -160.0f},
                                                          {260.0f, 90.0f}, Color::fromRgba8(74, 168, 84));
    engine::ui::Image* gem = engine::ui::createImage(
        "IconRuby", &yes->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-60.0f, 0.0f}, {50.0f, 50.0f}),
        "Images/UI/icon_ruby");
    gem->setRaycastTarget(false);
    engine::ui::Text* price = PopupBuilder::CaptionOf(yes);
    price->setRichText(true);
    price->setOutline(Color::black(), 2.0f);
    // The gem stands 60 left of the button's centre, so the price moves 30 to the right to sit
    // beside it instead of under it.
    if (auto* rect = price->gameObject().getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({30.0f, 0.0f});
    popup->txtRuby = price;
    PopupBuilder::OnClick(yes, popup, &PopupConfirmRuby::ClickContinue);

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {215.0f, 285.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupConfirmRuby::Close);
    root->setActive(false);
    return root;
}

// The parameters are taken by value because the coroutine is suspended until the player answers,
// and references could be gone by then.
engine::Task<bool> PopupConfirmRuby::ShowAsync(std::optional<ConfirmRubyItem> item,
                                               UI::Common::ConfirmItemData data) {
    PopupConfirmRuby* popup = getInstance();
    if (popup == nullptr) co_return false;
    engine::CompletionSource<bool> answer;
    // The callback carries its own copy of the completion source; the lambda is mutable because
    // setting the result changes that copy.
    popup->Show(item, data, [answer](bool result) mutable { answer.setResult(result); });
    engine::Task<bool> wait = answer.task();
    co_return co_await wait;
}

void PopupConfirmRuby::Show(const std::optional<ConfirmRubyItem>& item,
                            const UI::Common::ConfirmItemData& data,
                            std::function<void(bool)> OnContinueAction) {
    answer(false);  // a confirmation still waiting is closed by this one
    // Stored only after the earlier action was taken out above. In the other order the new request
    // would be answered false at once and the earlier one would never hear anything.
    ContinueAction = std::move(OnContinueAction);
    SingletonPopup::Show();
    const auto gameData = DBHelper::GetGameData();
    // Without loaded game data the player counts as holding 0 rubies. The comparison below only
    // picks the price colour: 50 held for a price of 50 is enough, 49 is not, and Continue works
    // in both cases.
    const double held = gameData ? gameData->ruby : 0.0;
    if (engine::ui::Text* price = txtRuby.get()) {
        price->setText(std::to_string(data.ruby));
        price->setColor(MyUtils::GetPriceColor(held >= data.ruby));
    }
    if (engine::ui::Image* background = bg.get())
        background->setColor(MyUtils::ParseColor(data.bgColor.value_or("")));
    if (engine::ui::Text* quantity = txtQuantity.get()) {
        // A quantity of 0 or less hides the label; a later request with 1 or more turns it on
        // again with fresh text.
        quantity->gameObject().setActive(data.quantity >= 1);
        if (data.quantity >= 1) quantity->setText(ShopTexts::GroupedThousands(data.quantity));
    }
    engine::GameObject* holder = objectHolder.get();
    // The instance is reused, so the previous request's copy has to go first or the icons would
    // pile up in the holder.
    if (holder != nullptr) MyUtils::RemoveAllChildrenObject(holder);
    // The handle is empty when the screen's object has been destroyed meanwhile; the request then
    // falls through to the message form below.
    engine::GameObject* source = item ? item->item.get() : nullptr;
    if (source != nullptr) {
        if (engine::ui::Image* background = bg.get()) background->gameObject().setActive(true);
        if (engine::ui::Text* message = txtMsg.get()) message->gameObject().setActive(false);
        // The source only decides which form is shown; the visible object comes from makeCopy.
        // Without a maker or a holder the background stays up with no icon on it.
        engine::GameObject* copy = item->makeCopy && holder != nullptr ? item->makeCopy(holder) : nullptr;
        if (copy != nullptr) {
            copy->transform().setParent(&holder->transform(), false);
            copy->transform().setLocalPosition({0.0f, 0.0f, 1.0f});
            // A newly built chest does not know what the original displays, so the type is read
            // from the source and played on the copy. Items without a chest skip this.
            ChestAnimation* shown = chestOf(source);
            ChestAnimation* copied = chestOf(copy);
            if (shown != nullptr && copied != nullptr) copied->ShowAnim(shown->m_ChestType);
        }
        return;
    }
    if (engine::ui::Image* background = bg.get()) background->gameObject().setActive(false);
    if (engine::ui::Text* message = txtMsg.get()) {
        message->gameObject().setActive(true);
        // The message takes the quantity as plain digits, while the label above groups the
        // thousands.
        message->setText(ShopTexts::FillSlots(
            LanguageUtils::GetLocalizeShort(data.text_code, LanguageCategory::BattlePass),
            {std::to_string(data.quantity)}));
    }
}

// The action is taken out before the popup is removed, because removal can lead to onDestroy,
// which answers false to any action still stored.
void PopupConfirmRuby::ClickContinue() {
    std::function<void(bool)> action = std::move(ContinueAction);
    // A moved-from std::function is not guaranteed to be empty, so the member is cleared
    // explicitly.
    ContinueAction = nullptr;
    RemovePopup();
    // Runs last and from a local, so it does not depend on the popup still existing and may open
    // another one.
    if (action) action(true);
}

void PopupConfirmRuby::Close() {
    std::function<void(bool)> action = std::move(ContinueAction);
    ContinueAction = nullptr;
    RemovePopup();
    if (action) action(false);
}

// Ends a pending wait without removing the popup, for the two cases where that is not needed: a
// newer request reuses the instance, or it is already being destroyed.
void PopupConfirmRuby::answer(bool result) {
    // After a button has answered, the member is empty and the later onDestroy passes through here
    // silently.
    if (!ContinueAction) return;
    std::function<void(bool)> action = std::move(ContinueAction);
    ContinueAction = nullptr;
    // Called after the member is cleared, so an action that comes back into this popup finds
    // nothing left to answer.
    action(result);
}

void PopupConfirmRuby::onDestroy() {
    // Removed without an answer (a scene change): the waiting flow hears "close".
    answer(false);
    SingletonPopup::onDestroy();
}

namespace {

// Registers the opener used through ScreenOpens. It passes no item, so popups opened this way use
// the message form.
const UpCallInstall confirmsRuby(ScreenOpens::PopupConfirmRuby, [](UI::Common::ConfirmItemData data) {
    return PopupConfirmRuby::ShowAsync(std::nullopt, std::move(data));
});

}  // namespace
