// The out-of-ruby popup and its template.
#include "game/screens/shop/PopupBuyRuby.h"

#include <string>
#include <utility>

#include "engine/notify/NotificationCenter.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/PopupShopIngame.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/UiText.h"

using GameConstants::GameEvent;

// Builds the popup that tells the player how many rubies are needed and leads on to a shop.
// BuildTemplate makes the hidden object tree and stores handles to the parts that change; Show
// then fills those parts for one request and picks which of the two shop buttons is visible. The
// request arrives through the OffersRuby hook at the bottom. The three click handlers each post an
// event, empty the stored callback and remove the popup; ClickShop alone runs that callback first.
engine::GameObject* PopupBuyRuby::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupBuyRuby", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupBuyRuby>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 500.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Title("Title", body, {0.0f, 195.0f}, {420.0f, 50.0f}, 32.0f);
    title->setText(UiText::ToUpper(
        LanguageUtils::GetLocalizeString("not_enough_ruby", "Not enough rubies", LanguageCategory::Shop)));
    // The icon is optional: if none is made, m_ItemReward stays empty and Show skips it, so the
    // popup still works with its texts and buttons.
    if (ItemReward* item = ItemReward::Create(body)) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(item->gameObject());
        rect.setAnchorMin({0.5f, 0.5f});
        rect.setAnchorMax({0.5f, 0.5f});
        rect.setAnchoredPosition({0.0f, 60.0f});
        popup->m_ItemReward = item;
    }
    popup->txtRuby = PopupBuilder::Label("TxtRuby", body, {0.0f, -45.0f}, {400.0f, 50.0f}, 36.0f);
    popup->txtRuby->setColor(Color::white());
    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, -105.0f}, {480.0f, 50.0f}, 24.0f);
    popup->txtDesc->setColor(Color::white());
    const Color blue = Color::fromRgba8(58, 132, 226);
    // Both shop buttons share one position, so exactly one may be visible at a time; Show sets
    // them from opposite values of the same flag.
    engine::ui::Button* shop =
        PopupBuilder::CaptionButton("BtnShop", body, {0.0f, -180.0f}, {240.0f, 80.0f}, blue);
    engine::ui::Button* ingameShop =
        PopupBuilder::CaptionButton("BtnShopIngame", body, {0.0f, -180.0f}, {240.0f, 80.0f}, blue);
    for (engine::ui::Button* button : {shop, ingameShop})
        PopupBuilder::CaptionOf(button)->setText(
            LanguageUtils::GetLocalizeShort("shop", LanguageCategory::Default));
    ingameShop->gameObject().setActive(false);  // one of the two shows, the home one unless in a fight
    popup->btnShop = shop;
    popup->btnShopIngame = ingameShop;
    PopupBuilder::OnClick(shop, popup, &PopupBuyRuby::ClickShop);
    PopupBuilder::OnClick(ingameShop, popup, &PopupBuyRuby::ClickShopIngame);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {225.0f, 205.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupBuyRuby::ClickCloseButton);
    root->setActive(false);
    return root;
}

// The number is shown as given, without a range check: rubyNeed 120 gives the text "120" and an
// icon with count 120. A callback left from an earlier request is replaced without being run.
void PopupBuyRuby::Show(int32_t rubyNeed, bool ingameValue, std::function<void()> callback) {
    ruby_need = rubyNeed;
    ingame = ingameValue;
    _callback = std::move(callback);
    PopupBuilder::SetText(txtDesc,
                          UiText::ToUpper(LanguageUtils::GetLocalizeString(
                              "do_you_want_buy", "Do you want to buy more?", LanguageCategory::Shop)));
    PopupBuilder::SetText(txtRuby, std::to_string(rubyNeed));
    if (ItemReward* item = m_ItemReward.get()) {
        ItemRewardData ruby;
        ruby.type = RewardType::ruby;
        ruby.count = rubyNeed;
        item->SetData(ruby);
    }
    PopupBuilder::SetShown(btnShop, !ingame);
    PopupBuilder::SetShown(btnShopIngame, ingame);
    // The base Show comes last, after the texts, icon and buttons hold this request's values.
    SingletonPopup::Show();
}

void PopupBuyRuby::ClickShop() {
    ScreenCalls::HomeOpensShop.callIfAny();
    engine::notifications().PostNotification(GameEvent::EVENT_BUY_RUBY);
    // The callback is taken out of the member before it runs, so it can run once at most, and code
    // it calls finds _callback already empty.
    const std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    RemovePopup();
}

void PopupBuyRuby::ClickShopIngame() {
    UI::Shop::PopupShopIngame::CheckShowPopup();
    engine::notifications().PostNotification(GameEvent::EVENT_BUY_RUBY);
    // Dropped unrun: the callback belongs to the home shop path, and the in-battle path reports
    // only through the event.
    _callback = nullptr;
    RemovePopup();
}

void PopupBuyRuby::ClickCloseButton() {
    engine::notifications().PostNotification(GameEvent::EVENT_CLOSE_RUBY_POPUP);
    _callback = nullptr;
    RemovePopup();
}

namespace {

// Installed when the program's static objects are built, so callers can offer rubies through
// NoticeCalls without including this popup.
const UpCallInstall offersRuby(NoticeCalls::OffersRuby,
                               [](int32_t rubyNeed, bool ingame, std::function<void()> callback) {
                                   // With no popup instance the offer ends here, and the callback
                                   // is discarded without running.
                                   if (PopupBuyRuby* popup = PopupBuyRuby::getInstance())
                                       popup->Show(rubyNeed, ingame, std::move(callback));
                               });

}  // namespace
