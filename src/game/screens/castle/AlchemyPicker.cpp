// The frame and entries the alchemy's pickers share.
#include "game/screens/castle/AlchemyPicker.h"

#include "engine/ui/UiBuilder.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/AlchemyWidgets.h"

namespace AlchemyPicker {

using engine::Color;
using engine::ui::ElementOptions;

// `close` must point to a valid pointer, as it is written unconditionally. The button comes back
// unwired because this function does not know the popup's type; BuildFrame knows it and connects
// the button to Hide.
engine::GameObject* Panel(engine::GameObject* root, engine::Vec2 size, const std::string& titleKey,
                          float topY, float closeX, engine::ui::Button** close) {
    // Made before the panel, so the dimmer lies beneath it.
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, size)->gameObject();
    AlchemyWidgets::Label("txtTitle", body, {0.0f, topY}, {440.0f, 52.0f}, 36.0f)
        ->setText(AlchemyWidgets::Text(titleKey));
    *close = PopupBuilder::CloseButton(body, {closeX, topY}, {52, 52});
    return body;
}

engine::ui::Button* SelectButton(engine::GameObject* body, float y, engine::ui::Image** face) {
    // A missing button sprite turns into an empty sprite name, so the button is created either
    // way. Its click is left for the caller to connect.
    engine::ui::Button* select = AlchemyWidgets::SpriteButton(
        "btnSelect", body, {0.0f, y}, {240.0f, 80.0f}, GameUtils::LoadButtonBlue(false).value_or(""), face);
    AlchemyWidgets::Label("txtSelect", &select->gameObject(), {}, {220.0f, 60.0f}, 30.0f)
        ->setText(AlchemyWidgets::Text("select"));
    return select;
}

// The entry sits at its parent's centre with no click handler; placing it and reacting to taps are
// up to the caller.
engine::ui::Button* Entry(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, size));
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(Color::fromRgba8(58, 48, 84));
    }
    return button;
}

engine::GameObject* SelectGlow(engine::GameObject* entry) {
    engine::ui::Image* select =
        engine::ui::createImage("bgSelect", entry, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    select->setType(engine::ui::Image::Type::Sliced);
    // An alpha of 120 out of 255, about 47%, tints the entry and leaves its content readable.
    select->setColor(Color::fromRgba8(255, 214, 64, 120));
    // The glow covers the whole entry, so it has to let taps through to the entry's button.
    select->setRaycastTarget(false);
    return &select->gameObject();
}

engine::GameObject* SelectTick(const std::string& name, engine::GameObject* entry, engine::Vec2 position,
                               float fontSize) {
    engine::ui::Text* tick = AlchemyWidgets::Label(name, entry, position, {40.0f, 40.0f}, fontSize);
    tick->setText("\xE2\x9C\x94");  // a check mark
    tick->setColor(Color::fromRgba8(120, 230, 120));
    // The object is returned, as with the glow, so that the caller can switch the mark on and off
    // with the selection. Both start out active.
    return &tick->gameObject();
}

}  // namespace AlchemyPicker
