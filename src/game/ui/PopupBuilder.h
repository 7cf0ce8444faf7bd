// Small pieces the popup builders share: a popup root (its own screen canvas on a layer), the dimmed
// background, panels, labels, captioned buttons and the three buttons of a message box, plus setters over
// handles that may read absent.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupOrder.h"

namespace PopupBuilder {

// A root object with a screen canvas (reference 640 x 1280) drawn at `order`.
engine::GameObject* Root(const std::string& name, PopupOrder order);
// A full-screen dimmer "BG" that takes the taps behind the popup.
engine::ui::Image* Dimmer(engine::GameObject* parent);
// The popup panel's pictures, nine-sliced: with a header band across the top behind the title, or plain.
inline constexpr const char* kPanelSprite = "Images/UI/Popup/panel";
inline constexpr const char* kPlainPanelSprite = "Images/UI/Popup/panel_plain";
// An inner section of a panel, tinted by its colour.
inline constexpr const char* kBoxSprite = "Images/UI/Popup/box";
// A tooltip's small dark panel, nine-sliced.
inline constexpr const char* kTooltipSprite = "Images/UI/Popup/tooltip";

// A centred popup panel of this size, in the panel picture's own colours; `header` gives it the header band.
engine::ui::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                         bool header = true);
// A centred inner section of this size in `color`.
engine::ui::Image* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                       engine::Color color);
// A centred label; `position` from the parent's centre.
engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize);
// A popup's title: a centred bold label in the title gold, which reads on the header band and on the dim.
engine::ui::Text* Title(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize);
// A button with a child label "Text".
engine::ui::Button* CaptionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color);
// A popup's close button: a red "X" that the back key also presses.
engine::ui::Button* CloseButton(engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                                const std::string& name = "BtnClose");
// The label of a captioned button.
engine::ui::Text* CaptionOf(engine::ui::Button* button);

// A tap that reaches `method` of the popup while the popup lives.
template <class P>
void OnClick(engine::ui::Button* button, P* popup, void (P::*method)()) {
    const engine::Handle<P> self(popup);
    button->onClick().addListener([self, method] {
        if (P* live = self.get()) (live->*method)();
    });
}

// The left (orange), right and middle (green) buttons of a message box at height `y`, kept in the popup's
// m_BtnLeft/Right/Middle and m_LbLeft/Right/Middle, their taps sent to OnClickLeft/Right/Middle.
template <class P>
void MessageButtons(P* popup, engine::GameObject* body, float y) {
    const engine::Color green = engine::Color::fromRgba8(74, 168, 84);
    const engine::Color orange = engine::Color::fromRgba8(214, 128, 48);
    engine::ui::Button* left = CaptionButton("BtnLeft", body, {-130.0f, y}, {220.0f, 80.0f}, orange);
    engine::ui::Button* right = CaptionButton("BtnRight", body, {130.0f, y}, {220.0f, 80.0f}, green);
    engine::ui::Button* middle = CaptionButton("BtnMiddle", body, {0.0f, y}, {240.0f, 80.0f}, green);
    popup->m_BtnLeft = left;
    popup->m_BtnRight = right;
    popup->m_BtnMiddle = middle;
    popup->m_LbLeft = CaptionOf(left);
    popup->m_LbRight = CaptionOf(right);
    popup->m_LbMiddle = CaptionOf(middle);
    OnClick(left, popup, &P::OnClickLeft);
    OnClick(right, popup, &P::OnClickRight);
    OnClick(middle, popup, &P::OnClickMiddle);
}

// Setters that do nothing for a handle reading absent.
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text);
void SetShown(const engine::Handle<engine::ui::Button>& button, bool shown);

}  // namespace PopupBuilder
