// The defeat popup.
#include "game/battle/skills/PopupDefeated.h"

#include "game/ui/PopupBuilder.h"

engine::GameObject* PopupDefeated::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupDefeated", PopupOrder::FullScreen);
    auto* popup = root->addComponent<PopupDefeated>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 360.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("Title", body, {0.0f, 120.0f}, {460.0f, 60.0f}, 36.0f);
    popup->txtTitle->setText("DEFEATED");
    PopupBuilder::Label("Info", body, {0.0f, 20.0f}, {460.0f, 90.0f}, 26.0f)
        ->setText("Grow stronger and try again!");
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {0.0f, -120.0f}, {220.0f, 76.0f}, engine::Color::fromRgba8(70, 160, 90));
    if (auto* caption = close->gameObject().getComponentInChildren<engine::ui::Text>(true))
        caption->setText("OK");
    engine::Handle<PopupDefeated> self(popup);
    close->onClick().addListener([self] {
        if (PopupDefeated* live = self.get()) live->OnClickClose();
    });
    root->setActive(false);
    return root;
}

void PopupDefeated::RegisterTemplate(engine::Resources& resources) {
    if (!resources.hasTemplate(kTemplatePath)) resources.registerTemplate(kTemplatePath, &BuildTemplate);
}
