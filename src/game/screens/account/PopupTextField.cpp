// The account popups' text field.
#include "game/screens/account/PopupTextField.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace PopupTextField {

// The background image and the input field sit on one object, and the two texts are its stretched
// children, so they follow the field's size whatever the width. The caller gets the field
// component; its object already hangs under the parent.
engine::ui::InputField* Create(engine::GameObject* parent, float width, const char* placeholder) {
    using engine::ui::ElementOptions;
    engine::GameObject* object = engine::ui::createElement(
        "txtName", parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 40.0f}, {width, 70.0f}));
    object->addComponent<engine::ui::Image>()->setColor(engine::Color::fromRgba8(235, 235, 240));
    auto* field = object->addComponent<engine::ui::InputField>();
    engine::ui::Text* label = engine::ui::createText("Text", object, "", ElementOptions::stretch());
    label->setColor(engine::Color::fromRgba8(30, 30, 40));
    label->setFontSize(28.0f);
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    engine::ui::Text* hint =
        engine::ui::createText("Placeholder", object, placeholder, ElementOptions::stretch());
    hint->setColor(engine::Color::fromRgba8(120, 120, 130));
    hint->setFontSize(28.0f);
    hint->setAlignment(engine::ui::Alignment::MiddleCenter);
    // The field has to be told which child takes the typed text and which one is the hint, as both
    // are ordinary texts.
    field->setTextComponent(label);
    field->setPlaceholder(hint);
    return field;
}

}  // namespace PopupTextField
