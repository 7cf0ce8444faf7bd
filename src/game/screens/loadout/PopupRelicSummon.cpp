// The relic search result popup.
#include "game/screens/loadout/PopupRelicSummon.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

}  // namespace

// Builds the found-relic popup as an inactive object tree and refills that tree for each relic.
// BuildTemplate creates the elements and stores handles to them on the component; Show then writes
// the name, description and icon through those handles. The title is written only at build time,
// so it reads the same for each relic. The corner button and the OK button both end in Hide.
engine::GameObject* PopupRelicSummon::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupRelicSummon", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupRelicSummon>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 620.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("txtTitle", body, {0.0f, 262.0f}, {440.0f, 56.0f}, 36.0f);
    popup->txtTitle->setColor(Color::white());
    popup->txtTitle->setText(
        LanguageUtils::GetLocalizeString("relic_found", "New Relic", LanguageCategory::Relic));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {242.0f, 264.0f}, {54, 54});
    // The click listeners capture a handle instead of the raw pointer, so a click that arrives
    // after the popup is destroyed finds null and does nothing.
    const engine::Handle<PopupRelicSummon> self(popup);
    close->onClick().addListener([self] {
        if (PopupRelicSummon* live = self.get()) live->Hide();
    });

    engine::ui::Image* frame =
        PopupBuilder::Box("IconFrame", body, {200.0f, 200.0f}, Color::fromRgba8(60, 66, 100));
    // The icon below uses the same vertical offset of 90, so move the two together or the picture
    // leaves its frame.
    engine::ui::ensureRect(frame->gameObject()).setAnchoredPosition({0.0f, 90.0f});
    engine::ui::Image* icon =
        engine::ui::createImage("imgIcon", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 90.0f}, {170, 170}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    popup->imgIcon = icon;
    popup->txtName = PopupBuilder::Label("txtName", body, {0.0f, -46.0f}, {480.0f, 50.0f}, 34.0f);
    popup->txtName->setColor(Color::fromRgba8(255, 214, 64));
    popup->txtDesc = PopupBuilder::Label("txtDesc", body, {0.0f, -150.0f}, {480.0f, 140.0f}, 26.0f);
    popup->txtDesc->setColor(Color::white());
    engine::ui::Button* ok = PopupBuilder::CaptionButton("BtnOk", body, {0.0f, -256.0f}, {220.0f, 72.0f},
                                                         Color::fromRgba8(70, 170, 90));
    PopupBuilder::CaptionOf(ok)->setText("OK");
    ok->onClick().addListener([self] {
        if (PopupRelicSummon* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// The base Show runs first, then the three parts that depend on the relic are filled. A failed
// icon lookup still ends in a setSprite call instead of skipping it.
void PopupRelicSummon::Show(const RelicModel& model) {
    SingletonPopup::Show();
    const std::string namecode = model.namecode.value_or("");
    PopupBuilder::SetText(txtName, LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Relic));
    PopupBuilder::SetText(txtDesc, RelicUtils::GetRelicDesc(model));
    if (engine::ui::Image* icon = imgIcon.get())
        icon->setSprite(GameUtilsLoaders::LoadRelicIcon(namecode, EnumToString(model.relic_class))
                            .value_or(std::string()));
}
