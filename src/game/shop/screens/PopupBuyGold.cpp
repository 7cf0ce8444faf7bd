// The out-of-gold popup and its template.
#include "game/shop/screens/PopupBuyGold.h"

#include <string>
#include <utility>

#include "game/resources/LanguageUtils.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/UiText.h"

// Builds the popup's object tree in code and leaves it inactive, so it is seen only once Show has
// stored the amount and the caller's callback, filled the label and opened it. The Cancel button
// leads to OnClickCancel, which closes the popup and passes the answer to that callback. The
// installer at the end ties a lambda to NoticeCalls::OffersGold, so a caller of that hook reaches
// this popup without including its header.
engine::GameObject* PopupBuyGold::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupBuyGold", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupBuyGold>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 360.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 130.0f}, {480.0f, 50.0f}, 32.0f);
    title->setText(
        UiText::ToUpper(LanguageUtils::GetLocalizeShort("not_enough_gold", LanguageCategory::Shop)));
    popup->m_TxtGold = PopupBuilder::Label("TxtGold", body, {0.0f, 20.0f}, {400.0f, 80.0f}, 44.0f);
    engine::ui::Button* cancel = PopupBuilder::CaptionButton(
        "BtnCancel", body, {0.0f, -120.0f}, {220.0f, 80.0f}, engine::Color::fromRgba8(214, 128, 48));
    cancel->gameObject().addComponent<Utils::BackButton>();
    if (auto* caption = cancel->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText(LanguageUtils::GetLocalizeShort("cancel", LanguageCategory::Default));
    // The listener keeps a handle, not the raw pointer, and looks it up at each click; if the
    // popup no longer exists, the click does nothing.
    engine::Handle<PopupBuyGold> self(popup);
    cancel->onClick().addListener([self] {
        if (PopupBuyGold* live = self.get()) live->OnClickCancel();
    });
    root->setActive(false);
    return root;
}

void PopupBuyGold::Show(int32_t goldNeedValue, std::function<void(BuyGoldResult)> callback) {
    goldNeed = goldNeedValue;
    callback_ = std::move(callback);
    if (engine::ui::Text* label = m_TxtGold.get()) label->setText(std::to_string(goldNeed));
    SingletonPopup::Show();
}

void PopupBuyGold::OnClickCancel() {
    // The callback is taken out of the member before it runs, so it answers once, and a callback
    // that calls Show again does not have its new callback erased here.
    std::function<void(BuyGoldResult)> callback = std::move(callback_);
    callback_ = nullptr;
    Hide();
    if (callback) callback(BuyGoldResult::Cancel);
}

namespace {

const UpCallInstall offersGold(NoticeCalls::OffersGold,
                               [](int32_t goldNeed, std::function<void(BuyGoldResult)> onChoice) {
                                   if (PopupBuyGold* popup = PopupBuyGold::getInstance())
                                       popup->Show(goldNeed, std::move(onChoice));
                               });

}  // namespace
