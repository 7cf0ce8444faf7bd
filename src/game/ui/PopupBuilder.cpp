// Shared popup building pieces.
#include "game/ui/PopupBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/BackButton.h"
#include "game/ui/TextContrast.h"

namespace PopupBuilder {

using engine::ui::ElementOptions;

// The layer is written twice: as a number into the canvas, which draws by it, and as the enum
// value into the controller, which also keeps the canvas. Both must carry the same order. The
// caller gets the object to add its popup component and its contents to.
engine::GameObject* Root(const std::string& name, PopupOrder order) {
    engine::ui::CanvasOptions options;
    options.sortingOrder = static_cast<int32_t>(order);
    engine::ui::Canvas* canvas = engine::ui::createCanvas(name, options);
    auto* controller = canvas->gameObject().addComponent<PopupOrderController>();
    controller->m_PopupOrder = order;
    controller->m_Canvas = canvas;
    return &canvas->gameObject();
}

engine::ui::Image* Dimmer(engine::GameObject* parent) {
    engine::ui::Image* image = engine::ui::createImage("BG", parent, ElementOptions::stretch());
    // Popup::Show fades its dimmer to the alpha of this same colour, so both kinds of popup darken
    // the screen equally.
    image->setColor(PopupDimColor());
    return image;
}

engine::ui::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                         bool header) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, size),
                                header ? kPanelSprite : kPlainPanelSprite);
    // Sliced, so the corners and borders keep their size however large the panel is made.
    image->setType(engine::ui::Image::Type::Sliced);
    return image;
}

engine::ui::Image* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                       engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, size), kBoxSprite);
    image->setType(engine::ui::Image::Type::Sliced);
    image->setColor(color);
    return image;
}

// The label starts empty and is centred both ways; callers change the alignment or fill in the
// text afterwards, as the frame-rate overlay does.
engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize) {
    engine::ui::Text* text =
        engine::ui::createText(name, parent, "", ElementOptions::at({0.5f, 0.5f}, position, size));
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setFontSize(fontSize);
    return text;
}

engine::ui::Text* Title(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize) {
    // Builds on Label, so a change to the label's defaults reaches the titles too.
    engine::ui::Text* text = Label(name, parent, position, size, fontSize);
    text->setBold(true);
    text->setColor(engine::Color::fromRgba8(255, 214, 90));
    return text;
}

// Returns a button with a blank, styled label. The caption is filled in later through CaptionOf or
// a stored label handle.
engine::ui::Button* CaptionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size), " ");
    if (auto* image = button->gameObject().getComponent<engine::ui::Image>()) image->setColor(color);
    // The true includes inactive objects in the search, so the label is found whatever its state.
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true)) {
        label->setText("");
        label->setFontSize(26.0f);
        label->setBold(true);
        // The text colour is derived from the button's colour, so a new button colour needs no
        // matching change here.
        label->setColor(ReadableTextOn(color));
    }
    return button;
}

engine::ui::Button* CloseButton(engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                                const std::string& name) {
    engine::ui::Button* close =
        CaptionButton(name, parent, position, size, engine::Color::fromRgba8(190, 60, 60));
    // Used without a null check: this relies on CaptionButton having made a label child.
    CaptionOf(close)->setText("X");
    close->gameObject().addComponent<Utils::BackButton>();
    return close;
}

// The button must not be null. The search includes inactive objects, so captions of hidden buttons
// can be set as well; the result is null for a button with no text below it.
engine::ui::Text* CaptionOf(engine::ui::Button* button) {
    return button->gameObject().getComponentInChildren<engine::ui::Text>(true);
}

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* shown = label.get()) shown->setText(text);
}

void SetShown(const engine::Handle<engine::ui::Button>& button, bool shown) {
    // Switches the button's whole object, so its caption appears and disappears with it.
    if (engine::ui::Button* live = button.get()) live->gameObject().setActive(shown);
}

}  // namespace PopupBuilder
