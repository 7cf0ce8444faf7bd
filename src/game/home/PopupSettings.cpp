// The home settings popup and its template.
#include "game/home/PopupSettings.h"

#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

PopupSettings* PopupSettings::getInstance() {
    if (engine::Resources* resources = engine::Resources::current()) {
        if (!resources->hasTemplate(kTemplatePath))
            resources->registerTemplate(kTemplatePath, &BuildTemplate);
    }
    return SingletonPopup::getInstance(kTemplatePath, "PopupSettings");
}

engine::GameObject* PopupSettings::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupSettings", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSettings>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 800.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 350.0f}, {520.0f, 50.0f}, 32.0f);
    title->setColor(engine::Color::fromRgba8(255, 255, 255));
    title->setText("SETTINGS");
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {260.0f, 360.0f}, {56.0f, 56.0f}, engine::Color::fromRgba8(190, 60, 60));
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(close)->setText("X");
    PopupBuilder::OnClick<PopupSettings>(close, popup, &PopupSettings::Hide);
    root->setActive(false);
    return root;
}
