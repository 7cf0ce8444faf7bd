// The language picker and its template.
#include "game/ui/PopupLanguage.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperConfig.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Home {

namespace {

// Builds the language picker and refills its list on every Show. The old buttons are destroyed,
// then one is made per enabled code, and their events are joined into one that leads to
// OnClickActionButton. That method changes the language and removes the popup. The template's
// hidden button serves as the size model for the new ones.
const engine::Color kButtonColor = engine::Color::fromRgba8(74, 120, 190);

// A language button: an image, a button, a caption "Text" and the ActionButton.
ActionButton* makeLanguageButton(engine::GameObject* parent) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton("BtnLanguage", parent, {0.0f, 0.0f}, {360.0f, 80.0f}, kButtonColor);
    auto* action = button->gameObject().addComponent<ActionButton>();
    action->txtLabel = button->gameObject().getComponentInChildren<engine::ui::Text>(true);
    return action;
}

}  // namespace

engine::GameObject* PopupLanguage::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupLanguage", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupLanguage>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {460.0f, 640.0f})->gameObject();
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {200.0f, 290.0f}, {56.0f, 56.0f}, engine::Color::fromRgba8(190, 60, 60));
    // Lets the back key press the close button.
    close->gameObject().addComponent<Utils::BackButton>();
    engine::GameObject* holder = engine::ui::createElement(
        "ListHolder", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {400.0f, 540.0f}));
    auto* layout = holder->addComponent<engine::ui::VerticalLayoutGroup>();
    layout->setSpacing(16.0f);
    popup->listHolder = holder;
    // The button template stays hidden under the popup; the list gets copies of it.
    ActionButton* prefab = makeLanguageButton(body);
    prefab->gameObject().setActive(false);
    popup->prefab_actionButton = prefab;
    // The listener holds a handle instead of a raw pointer, so a click that arrives after the
    // popup is gone does nothing.
    engine::Handle<PopupLanguage> self(popup);
    close->onClick().addListener([self] {
        if (PopupLanguage* live = self.get()) live->RemovePopup();
    });
    root->setActive(false);
    return root;
}

void PopupLanguage::Show() {
    const std::vector<std::string> codes = LanguageUtils::GetEnabledLanguages();
    // One event serves the whole list. The buttons' listeners share its ownership, which keeps it
    // alive after Show returns and until the last button goes.
    auto event = std::make_shared<ActionButtonEvent>();
    engine::Handle<PopupLanguage> self(this);
    event->addListener([self](const std::string& code) {
        if (PopupLanguage* live = self.get()) live->OnClickActionButton(code);
    });
    engine::GameObject* holder = listHolder.get();
    // With no holder there is nowhere to put buttons, so the picker is not activated.
    if (holder == nullptr) return;
    // Walks a copy of the child list, since destroying a child changes the original. The immediate
    // destroy clears the old buttons before the layout group receives new ones.
    const std::vector<engine::Transform*> old = holder->transform().children();
    for (engine::Transform* child : old)
        engine::destroyImmediate(&child->gameObject());
    const std::string chosen = GamePlayerPrefs::GetLocalize();
    ActionButton* prefab = prefab_actionButton.get();
    for (const std::string& code : codes) {
        ActionButton* button = makeLanguageButton(holder);
        // Without the model the button keeps the 360 by 80 it was built with.
        if (prefab != nullptr)
            engine::ui::ensureRect(button->gameObject())
                .setSizeDelta(engine::ui::ensureRect(prefab->gameObject()).sizeDelta());
        // The code "en" looks up "lang_name_en"; a missing entry gives an empty string.
        button->SetAction(code, DBHelper::GetConfigString("lang_name_" + code, "").value_or(""));
        button->buttonAction.addListener([event](const std::string& value) { event->invoke(value); });
        // If the stored language is not among the enabled codes, no button is highlighted.
        if (code == chosen)
            if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) {
                image->setSprite(kSelectedSprite);
                image->setColor(engine::Color::fromRgba8(240, 200, 60));
            }
    }
    gameObject().setActive(true);
}

void PopupLanguage::OnClickActionButton(const std::string& action) {
    // The language change receives this popup, so it has to run before the removal.
    LanguageUtils::ChangeLanguage(action, this);
    RemovePopup();
}

}  // namespace UI::Home
