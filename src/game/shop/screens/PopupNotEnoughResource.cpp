// The shortage popup and its template.
#include "game/shop/screens/PopupNotEnoughResource.h"

#include <string>

#include "game/database/EnumNames.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Fills and opens a popup that names a lacking resource, its amount and a way to get it. The
// caller sets m_RewardType, m_AmountNeed and m_OnGoTo on the instance and then calls UpdateUI,
// which writes the texts and shows the popup. The go-to button ends in OnClickGoTo, the close
// button only hides.
std::string upper(std::string text) {
    // Only the letters a to z change, so the bytes of accented or non-Latin letters in a UTF-8
    // translation pass through whole, but keep their case.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

engine::GameObject* PopupNotEnoughResource::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupNotEnoughResource", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupNotEnoughResource>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 420.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("TxtTitle", body, {0.0f, 160.0f}, {480.0f, 50.0f}, 32.0f);
    popup->txtAmount = PopupBuilder::Label("TxtAmount", body, {0.0f, 70.0f}, {480.0f, 50.0f}, 36.0f);
    popup->txtMessage = PopupBuilder::Label("TxtMessage", body, {0.0f, 0.0f}, {480.0f, 40.0f}, 24.0f);
    engine::ui::Button* go = PopupBuilder::CaptionButton("BtnGoTo", body, {0.0f, -120.0f}, {240.0f, 80.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(go)->setText(
        LanguageUtils::GetLocalizeString("go", "GO", LanguageCategory::Shop));
    popup->btnGoTo = go;
    PopupBuilder::OnClick(go, popup, &PopupNotEnoughResource::OnClickGoTo);
    engine::ui::Button* close = PopupBuilder::CaptionButton("BtnClose", body, {230.0f, 180.0f}, {50, 50},
                                                            engine::Color::fromRgba8(170, 60, 60));
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(close)->setText("X");
    const engine::Handle<PopupNotEnoughResource> self(popup);
    close->onClick().addListener([self] {
        if (PopupNotEnoughResource* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// Also opens the popup, so the public fields must be set before this call; later changes to them
// do not reach the texts until it is called again.
void PopupNotEnoughResource::UpdateUI() {
    const std::string kind = EnumToString(m_RewardType);
    std::string amount = std::to_string(m_AmountNeed);
    amount += " ";
    amount += kind;
    PopupBuilder::SetText(txtAmount, amount);
    // For a kind named gold and the fallback text, "not enough" + " " + "gold" becomes "NOT ENOUGH
    // GOLD". The amount line is not put in upper case, so 50 reads "50 gold".
    PopupBuilder::SetText(
        txtTitle, upper(LanguageUtils::GetLocalizeString("not_enough", "not enough", LanguageCategory::Shop) +
                        " " + kind));
    PopupBuilder::SetText(txtMessage, upper(LanguageUtils::GetLocalizeString("you_need_more", "you need more",
                                                                             LanguageCategory::Shop)));
    Show();
}

void PopupNotEnoughResource::OnClickGoTo() {
    // Copied before Hide and run after it, so the action starts with this popup already closed and
    // may set up and open it again.
    const auto action = m_OnGoTo;
    Hide();
    if (action) action();
}
