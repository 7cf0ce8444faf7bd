// The in-battle settings popup and its template.
#include "game/battle/skills/PopupSettingInGame.h"

#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "game/battle/session/InGameManager.h"
#include "game/ui/PopupBuilder.h"

PopupSettingInGame* PopupSettingInGame::getInstance() {
    if (engine::Resources* resources = engine::Resources::current()) {
        if (!resources->hasTemplate(kTemplatePath))
            resources->registerTemplate(kTemplatePath, &BuildTemplate);
    }
    return SingletonPopup::getInstance(kTemplatePath, "PopupSettingInGame");
}

engine::GameObject* PopupSettingInGame::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupSettingInGame", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSettingInGame>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 600.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 250.0f}, {440.0f, 50.0f}, 32.0f);
    title->setColor(Color::fromRgba8(255, 255, 255));
    title->setText("SETTINGS");
    engine::ui::Button* link = PopupBuilder::CaptionButton("btnLinkAccount", body, {0.0f, -180.0f},
                                                           {360.0f, 84.0f}, Color::fromRgba8(59, 89, 152));
    if (auto* caption = link->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText("LINK ACCOUNT");
    link->onClick().addListener([] { ClickLoginCall(); });
    popup->btnLinkAccount = link;
    root->setActive(false);
    return root;
}

void PopupSettingInGame::Hide() {
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
}

void PopupSettingInGame::RemovePopup() {
    InGameManager::ResumeGame(0);
    SingletonPopup::RemovePopup();
}
