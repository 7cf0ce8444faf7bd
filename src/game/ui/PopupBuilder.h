// Small pieces the popup builders share: a popup root (its own screen canvas on a layer), the dimmed
// background, panels, labels and captioned buttons.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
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
// A centred panel of this size.
engine::ui::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                         engine::Color color = engine::Color::fromRgba8(58, 64, 92));
// A centred label; `position` from the parent's centre.
engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize);
// A button with a child label "Text".
engine::ui::Button* CaptionButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color);

}  // namespace PopupBuilder
