// The medal detail popup and its template.
#include "game/screens/account/PopupMedalInfo.h"

#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/account/MedalItem.h"
#include "game/ui/PopupBuilder.h"

// Builds and fills a popup that shows one medal's picture and description. getInstance hands the
// template path, the name and BuildTemplate to SingletonPopup. BuildTemplate lays the controls out
// in code and stores them in the popup's handles; Show later writes through those handles and then
// activates the object.
PopupMedalInfo* PopupMedalInfo::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupMedalInfo", &BuildTemplate);
}

engine::GameObject* PopupMedalInfo::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupMedalInfo", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupMedalInfo>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {480.0f, 420.0f})->gameObject();
    engine::ui::Image* medal = engine::ui::createImage(
        "imgMedal", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 90.0f}, {140, 140}));
    medal->setColor(Color::fromRgba8(214, 170, 70));
    medal->setRaycastTarget(false);
    popup->imgMedal = medal;
    engine::ui::Text* name = PopupBuilder::Label("txtName", body, {0.0f, -20.0f}, {420.0f, 44.0f}, 28.0f);
    name->setColor(Color::fromRgba8(255, 214, 90));
    popup->txtName = name;
    engine::ui::Text* desc = PopupBuilder::Label("txtDesc", body, {0.0f, -110.0f}, {420.0f, 120.0f}, 22.0f);
    desc->setColor(Color::fromRgba8(236, 236, 242));
    popup->txtDesc = desc;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {200.0f, 170.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick<PopupMedalInfo>(close, popup, &PopupMedalInfo::RemovePopup);
    // Left inactive, so nothing appears until Show has filled the popup.
    root->setActive(false);
    return root;
}

void PopupMedalInfo::Show(const PlayerMedalModel& model) {
    PopupBuilder::SetText(txtDesc, model.desc);
    // A destroyed image is skipped. The sprite is optional too: for a medal code that has none,
    // the image keeps the sprite it already had.
    if (engine::ui::Image* image = imgMedal.get()) {
        if (std::optional<std::string> sprite = MedalItem::MedalSprite(model.name_code))
            image->setSprite(*sprite);
    }
    gameObject().setActive(true);
}
