// The die-face picker.
#include "game/screens/modes/monopoly/PopupChooseDice.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/screens/modes/monopoly/MonopolyTexts.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::ui::ElementOptions;

// Builds the face picker in code and keeps the choice in currentNumber. A click on a face goes
// through OnClickDice, which stores the number and lets UpdateUI redraw the outlines; the confirm
// button passes the stored number to onClickChooseDice and hides the popup. The outlines are
// matched to faces by their position in choosingOutline, so the build order matters.
constexpr int32_t kDiceFaces = 6;
constexpr float kFaceSize = 120.0f;

}  // namespace

PopupChooseDice* PopupChooseDice::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

engine::GameObject* PopupChooseDice::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupChooseDice>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 620.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("txtTitle", body, {0.0f, 256.0f}, {400.0f, 50.0f}, 34.0f);
    title->setColor(engine::Color::white());
    title->setText(MonopolyTexts::ChooseDice());
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {236.0f, 256.0f}, {52, 52});
    // The listeners hold a handle instead of the raw pointer, so a click that arrives after the
    // popup is gone does nothing.
    const engine::Handle<PopupChooseDice> self(popup);
    close->onClick().addListener([self] {
        if (PopupChooseDice* live = self.get()) live->Hide();
    });
    for (int32_t face = 1; face <= kDiceFaces; ++face) {
        // Three columns 150 apart, centred on 0, in two rows at y 120 and -40. Face 5 gives (5 -
        // 1) % 3 = 1, so x is 0, and it falls in the lower row.
        const float x = (static_cast<float>((face - 1) % 3) - 1.0f) * 150.0f;
        const float y = (face <= 3 ? 1.0f : -1.0f) * 80.0f + 40.0f;
        // The outline shares the button's centre and is 16 units larger, which leaves a rim of 8
        // units on each side.
        engine::ui::Image* outline = engine::ui::createImage(
            "Outline_" + std::to_string(face), body,
            ElementOptions::at({0.5f, 0.5f}, {x, y}, {kFaceSize + 16.0f, kFaceSize + 16.0f}));
        outline->setColor(engine::Color::fromRgba8(255, 214, 64));
        // The outline covers the button's whole area, so it must not take the clicks meant for the
        // face.
        outline->setRaycastTarget(false);
        outline->gameObject().setActive(false);
        // Pushed in face order, so face n sits at index n - 1, which is how UpdateUI finds it.
        popup->choosingOutline.emplace_back(&outline->gameObject());
        engine::ui::Button* button =
            engine::ui::createButton("BtnDice_" + std::to_string(face), body,
                                     ElementOptions::at({0.5f, 0.5f}, {x, y}, {kFaceSize, kFaceSize}));
        if (auto* image = button->gameObject().getComponent<engine::ui::Image>())
            image->setSprite("MonopolyDice/face_" + std::to_string(face));
        button->onClick().addListener([self, face] {
            if (PopupChooseDice* live = self.get()) live->OnClickDice(face);
        });
    }
    engine::ui::Button* choose = PopupBuilder::CaptionButton(
        "BtnChoose", body, {0.0f, -230.0f}, {240.0f, 80.0f}, engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(choose)->setText(MonopolyTexts::Confirm());
    PopupBuilder::OnClick(choose, popup, &PopupChooseDice::OnClickChoose);
    root->setActive(false);
    return root;
}

void PopupChooseDice::onEnable() {
    // Hiding does not clear currentNumber, so a face chosen earlier is outlined again when the
    // popup comes back, and can be confirmed without a new click.
    UpdateUI();
}

void PopupChooseDice::UpdateUI() {
    for (const auto& outline : choosingOutline)
        if (engine::GameObject* live = outline.get()) live->setActive(false);
    // currentNumber is a public field, so the range is checked here as well as in OnClickDice
    // before it becomes an index.
    if (currentNumber == -1 || currentNumber < 1 ||
        currentNumber > static_cast<int32_t>(choosingOutline.size()))
        return;
    if (engine::GameObject* chosen = choosingOutline[static_cast<size_t>(currentNumber - 1)].get())
        chosen->setActive(true);
}

void PopupChooseDice::OnClickDice(int32_t number) {
    if (number >= 1 && number <= kDiceFaces) currentNumber = number;
    UpdateUI();
}

void PopupChooseDice::OnClickChoose() {
    if (currentNumber == -1) return;
    // The callback is optional, and it runs before Hide, while the popup is still up.
    if (onClickChooseDice) onClickChooseDice(currentNumber);
    Hide();
}
