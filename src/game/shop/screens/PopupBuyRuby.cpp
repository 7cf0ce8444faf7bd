// The out-of-ruby popup and its template.
#include "game/shop/screens/PopupBuyRuby.h"

#include <string>
#include <utility>

#include "game/resources/LanguageUtils.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/UiText.h"

// Builds an inactive popup with a question, an amount and three buttons, and fills it anew on each
// Show. Two shop buttons exist in the template from the start, and Show picks the visible one from
// its ingame flag. All three buttons end in the same Hide call. The installer at the end hooks the
// popup to NoticeCalls::OffersRuby and passes the arguments of that call straight on to Show.
engine::GameObject* PopupBuyRuby::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupBuyRuby", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupBuyRuby>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 380.0f})->gameObject();
    popup->m_TxtQuestion = PopupBuilder::Label("TxtQuestion", body, {0.0f, 130.0f}, {480.0f, 60.0f}, 28.0f);
    popup->m_TxtRuby = PopupBuilder::Label("TxtRuby", body, {0.0f, 30.0f}, {400.0f, 80.0f}, 44.0f);
    const engine::Color green = engine::Color::fromRgba8(74, 168, 84);
    // Both shop buttons have the same place, size and colour, so one of them must be inactive
    // whenever the popup is open; Show sees to that.
    engine::ui::Button* shop =
        PopupBuilder::CaptionButton("BtnShop", body, {0.0f, -120.0f}, {240.0f, 80.0f}, green);
    engine::ui::Button* ingameShop =
        PopupBuilder::CaptionButton("BtnShopIngame", body, {0.0f, -120.0f}, {240.0f, 80.0f}, green);
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {230.0f, 160.0f}, {56.0f, 56.0f}, engine::Color::fromRgba8(190, 60, 60));
    close->gameObject().addComponent<Utils::BackButton>();
    for (engine::ui::Button* button : {shop, ingameShop})
        if (auto* caption = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
            caption->setText(LanguageUtils::GetLocalizeShort("shop", LanguageCategory::Default));
    popup->m_BtnShop = shop;
    popup->m_BtnShopIngame = ingameShop;
    // One handle is copied into all three listeners, and each looks the popup up again at the
    // click, so none of them depends on a pointer taken while the template was built.
    engine::Handle<PopupBuyRuby> self(popup);
    for (engine::ui::Button* button : {shop, ingameShop, close})
        button->onClick().addListener([self] {
            if (PopupBuyRuby* live = self.get()) live->Hide();
        });
    root->setActive(false);
    return root;
}

void PopupBuyRuby::Show(int32_t rubyNeedValue, bool ingameValue, std::function<void()> callbackValue) {
    rubyNeed = rubyNeedValue;
    ingame = ingameValue;
    callback = std::move(callbackValue);
    if (engine::ui::Text* question = m_TxtQuestion.get())
        question->setText(
            UiText::ToUpper(LanguageUtils::GetLocalizeShort("do_you_want_buy", LanguageCategory::Shop)));
    if (engine::ui::Text* amount = m_TxtRuby.get()) amount->setText(std::to_string(rubyNeed));
    // The two conditions are opposites, so one button is shown at a time: with ingame true BtnShop
    // goes off and BtnShopIngame on. Both are set on every call, since the instance may still
    // carry the choice of an earlier opening.
    if (engine::ui::Button* shop = m_BtnShop.get()) shop->gameObject().setActive(!ingame);
    if (engine::ui::Button* shop = m_BtnShopIngame.get()) shop->gameObject().setActive(ingame);
    SingletonPopup::Show();
}

namespace {

const UpCallInstall offersRuby(NoticeCalls::OffersRuby,
                               [](int32_t rubyNeed, bool ingame, std::function<void()> callback) {
                                   if (PopupBuyRuby* popup = PopupBuyRuby::getInstance())
                                       popup->Show(rubyNeed, ingame, std::move(callback));
                               });

}  // namespace
