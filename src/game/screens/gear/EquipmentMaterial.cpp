// The material cell and its template.
#include "game/screens/gear/EquipmentMaterial.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/NamePart.h"
#include "game/ui/PopupBuilder.h"

// Builds the cell without a parent: a button whose icon and count are children. Their handles are
// stored on the component, and the setters draw through them.
engine::GameObject* EquipmentMaterial::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::ui::Button* button = engine::ui::createButton(
        "EquipmentMaterial", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    engine::GameObject* root = &button->gameObject();
    if (auto* face = root->getComponent<engine::ui::Image>()) face->setSprite(PopupBuilder::kBoxSprite);
    auto* cell = root->addComponent<EquipmentMaterial>();
    engine::ui::Image* icon = engine::ui::createImage(
        "imgItem", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 6.0f}, {kSize * 0.7f, kSize * 0.7f}));
    icon->setPreserveAspect(true);
    // The icon, like the count below, lets taps pass through to the button.
    icon->setRaycastTarget(false);
    cell->imgItem = icon;
    engine::ui::Text* count =
        PopupBuilder::Label("txtValue", root, {0.0f, -kSize * 0.36f}, {kSize, 26.0f}, 22.0f);
    count->setColor(engine::Color::white());
    count->setOutline(engine::Color::black(), 2.0f);
    count->setRaycastTarget(false);
    cell->txtValue = count;
    // The listener holds a handle and asks it for the cell at each click, so it does nothing once
    // the handle gives null.
    const engine::Handle<EquipmentMaterial> self(cell);
    button->onClick().addListener([self] {
        if (EquipmentMaterial* live = self.get()) live->Click();
    });
    return root;
}

void EquipmentMaterial::SetEquipmentNameCode(const std::string& code) {
    // Kept even when there is no icon to draw on, since GetInfo builds its key from it.
    _e_name_code = code;
    if (engine::ui::Image* icon = imgItem.get())
        icon->setSprite(GameUtils::LoadDefaultEquipmentSmallIcon(code).value_or(""));
}

// Writes the same field as SetEquipmentNameCode, so the later of the two calls decides both the
// picture and the info text. The belt type, for example, leads to the key "info_m_belt".
void EquipmentMaterial::SetEquipmentType(EquipmentType type) {
    _e_name_code = ToLowerAscii(EnumToString(type));
    if (engine::ui::Image* icon = imgItem.get())
        icon->setSprite(GameUtils::LoadDefaultEquipmentImage(_e_name_code).value_or(""));
}

void EquipmentMaterial::SetValue(int32_t value) {
    if (engine::ui::Text* count = txtValue.get()) {
        count->setText(std::to_string(value));
        // The label is also switched on, so a count of 0 is shown as "0" and not hidden.
        count->gameObject().setActive(true);
    }
}

std::string EquipmentMaterial::GetInfo() const {
    return LanguageUtils::GetLocalizeShort("info_m_" + _e_name_code, LanguageCategory::Equipment);
}

void EquipmentMaterial::Click() {
    // Calling an empty std::function throws, so a cell with no action set ignores the click.
    if (ClickAction) ClickAction(this);
}
