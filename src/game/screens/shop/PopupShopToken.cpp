// The shop-token information popup and its template.
#include "game/screens/shop/PopupShopToken.h"

#include <optional>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/core/UpCall.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupCalls.h"

namespace UI::Shop {

namespace {

// Shows the icon, name, subtitle and description of one shop token. Callers go through
// PopupCalls::ShopTokenOffer and so don't depend on this class; the function installed here
// fetches the popup and passes on the icon path and the name code. Show then fills the handles
// that BuildTemplate stored, deriving all three texts from the name code.
const UpCallInstall opensShopTokens(PopupCalls::ShopTokenOffer,
                                    [](const std::string& iconPath, const std::string& nameCode) {
                                        if (PopupShopToken* popup = PopupShopToken::getInstance())
                                            popup->Show(iconPath, nameCode);
                                    });

}  // namespace

engine::GameObject* PopupShopToken::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupShopToken", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupShopToken>();
    // A full-size button serves as the dimmed background. It is created before the panel and so
    // lies behind it, and a click on it hides the popup.
    engine::ui::Button* close =
        PopupBuilder::CaptionButton("BG", root, {0.0f, 0.0f}, {640.0f, 1280.0f}, PopupDimColor());
    close->gameObject().addComponent<Utils::BackButton>();
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    engine::ui::Image* picture = engine::ui::createImage(
        "Img", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {120.0f, 120.0f}));
    // Drawn once Show gives it its picture.
    picture->setEnabled(false);
    popup->img = picture;
    popup->txtTitle = PopupBuilder::Label("TxtTitle", body, {0.0f, 30.0f}, {480.0f, 44.0f}, 32.0f);
    popup->txtSubTitle = PopupBuilder::Label("TxtSubTitle", body, {0.0f, -20.0f}, {480.0f, 36.0f}, 24.0f);
    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, -120.0f}, {480.0f, 150.0f}, 22.0f);
    // Light letters on the dark panel.
    for (engine::ui::Text* text : {popup->txtTitle.get(), popup->txtSubTitle.get(), popup->txtDesc.get()})
        text->setColor(engine::Color::fromRgba8(236, 238, 246));
    // The listener keeps a handle, so it does nothing once the popup is gone.
    engine::Handle<PopupShopToken> self(popup);
    close->onClick().addListener([self] {
        if (PopupShopToken* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

void PopupShopToken::Show(const std::string& iconPath, const std::string& name_code) {
    SingletonPopup::Show();
    if (engine::ui::Image* picture = img.get()) {
        // If no sprite is found, the picture is cleared and disabled, so the icon of an earlier
        // token doesn't stay on screen.
        const std::optional<std::string> sprite = ResourceStore::LoadSprite(iconPath);
        picture->setSprite(sprite.value_or(std::string()));
        picture->setEnabled(sprite.has_value());
    }
    // Builds the text keys from the code: "coin" would give "coin_name", "coin_subtitle" and
    // "coin_desc". The code is captured by reference, which works because the lambda is used only
    // within this call.
    const auto shortText = [&name_code](const char* suffix) {
        return LanguageUtils::GetLocalizeShort(name_code + suffix, LanguageCategory::Default);
    };
    if (engine::ui::Text* title = txtTitle.get()) title->setText(shortText("_name"));
    if (engine::ui::Text* subtitle = txtSubTitle.get()) subtitle->setText(shortText("_subtitle"));
    if (engine::ui::Text* desc = txtDesc.get()) desc->setText(shortText("_desc"));
}

}  // namespace UI::Shop
