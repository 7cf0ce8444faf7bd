// The main menu and its template, whose entry captions come from the settings popup's template data.
#include "game/home/PopupMainMenu.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "game/home/PopupMailBox.h"
#include "game/home/PopupSettings.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;

// Builds the main menu and routes its three entries. BuildTemplate reads the captions once from a
// JSON text asset, creates the entry buttons through one helper and keeps their labels in handles
// on the popup. A click opens the target popup, if the entry has one, and then calls Hide, which
// plays the animation and leaves the base hide to pendingHide_; Show and RemovePopup cancel that
// pending request.
std::string menuCaption(const nlohmann::json& data, const char* key, const char* fallback) {
    const auto found = data.find(key);
    // A missing key and a value of another type, such as a number, both give the fallback.
    return found != data.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

nlohmann::json captions() {
    engine::Resources* resources = engine::Resources::current();
    // No Resources instance counts the same as a missing asset: the result is an empty object, so
    // each caption lookup ends in its fallback.
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(PopupSettings::kTemplateData) : std::nullopt;
    if (!text) return nlohmann::json::object();
    // With exceptions off, broken JSON comes back as a discarded value, which the next check turns
    // into an empty object.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::log::warn("{}: not a JSON object, the built-in captions are used",
                          PopupSettings::kTemplateData);
        return nlohmann::json::object();
    }
    return parsed;
}

// Returns the caption's label rather than the button, because the popup keeps handles to the texts
// only.
engine::ui::Text* entry(PopupMainMenu* popup, engine::GameObject* body, const char* name, float y,
                        const std::string& text, void (PopupMainMenu::*action)()) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, body, {0.0f, y}, {320.0f, 84.0f}, Color::fromRgba8(70, 120, 180));
    engine::ui::Text* label = PopupBuilder::CaptionOf(button);
    label->setText(text);
    PopupBuilder::OnClick(button, popup, action);
    return label;
}

}  // namespace

PopupMainMenu* PopupMainMenu::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupMainMenu", &BuildTemplate);
}

engine::GameObject* PopupMainMenu::BuildTemplate() {
    const nlohmann::json data = captions();
    engine::GameObject* root = PopupBuilder::Root("PopupMainMenu", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupMainMenu>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {420.0f, 440.0f}, false)->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    popup->txtSetting = entry(popup, body, "BtnSetting", 110.0f,
                              menuCaption(data, "menu_setting", "SETTINGS"), &PopupMainMenu::OnClickSettings);
    popup->txtMailbox = entry(popup, body, "BtnMailbox", 0.0f, menuCaption(data, "menu_mailbox", "MAILBOX"),
                              &PopupMainMenu::OnClickMailbox);
    popup->txtSleepMode =
        entry(popup, body, "BtnSleepMode", -110.0f, menuCaption(data, "menu_sleep_mode", "SLEEP MODE"),
              &PopupMainMenu::OnClickSleepMode);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {185.0f, 195.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupMainMenu::Hide);
    root->setActive(false);
    return root;
}

void PopupMainMenu::OnClickSettings() {
    // False means the popup is not opened from a battle: nothing is paused, and the gift code and
    // account row are shown. The menu hides even when no settings popup could be had.
    if (PopupSettings* settings = PopupSettings::getInstance()) settings->ShowSettings(false);
    Hide();
}

void PopupMainMenu::OnClickMailbox() {
    if (PopupMailBox* mailbox = PopupMailBox::getInstance()) mailbox->Show();
    Hide();
}

void PopupMainMenu::OnClickSleepMode() {
    Hide();
}

void PopupMainMenu::Show() {
    pendingHide_.Cancel();
    SingletonPopup::Show();
}

void PopupMainMenu::Hide() {
    // The delayed callback holds a handle, so it does nothing if the menu has been removed by
    // then.
    const engine::Handle<PopupMainMenu> self(this);
    pendingHide_.Request(*this, kHideDelaySeconds, [self] {
        if (PopupMainMenu* live = self.get()) live->SingletonPopup::Hide();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupMainMenu::RemovePopup() {
    pendingHide_.Cancel();
    // A menu whose hide already completed is inactive, so its base hide is not repeated.
    if (gameObject().activeInHierarchy()) SingletonPopup::Hide();
    SingletonPopup::RemovePopup();
}
