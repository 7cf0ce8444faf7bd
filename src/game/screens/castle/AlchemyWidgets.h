// Pieces the alchemy tabs and pickers share: their labels and colours, the player's fragments and hero
// stones, the toast of a refusal and the presentation of a grant.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/HeroTables.h"

namespace AlchemyWidgets {

// The colour of a count the player cannot pay.
inline constexpr engine::Color kShortColor = engine::Color::fromRgba8(255, 72, 72);
inline constexpr float kToastSeconds = 2.0f;

// A centred white label that takes no taps.
engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize);
// A button whose face is a sliced sprite, its face image kept in `face`.
engine::ui::Button* SpriteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& sprite, engine::ui::Image** face);
// A picture that takes no taps, its aspect kept.
engine::ui::Image* Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, const std::string& sprite = "");
// The alchemy text of `key`.
std::string Text(const std::string& key);

// The alchemy figure of the fragment tab and the craft result: its skeleton and its scale (points per
// skeleton unit; a 256-pixel picture spans 2.56 units), from
// the template data "templates/ui/PopupCastleAlchemy.json" ("fragment_figure"); built-in values when the
// file or its entry is missing or broken.
struct Figure {
    std::string skeleton = "AlchemyFragment";
    float scale = 94.0f;
};
Figure FragmentFigure();

// Fragments of the class held by the player; 0 without game data or for None.
int32_t FragmentsHeld(HeroClass heroClass);
int32_t HeroStonesHeld();
// The fragment picture of a class, or empty.
std::string FragmentIcon(HeroClass heroClass);

// An Info toast of the alchemy text `key` for two seconds.
void ToastText(const std::string& key);
// Presents a grant (saved by its rule already) through the reward display.
void PresentGrant(std::shared_ptr<const BaseRewardData> grant);

}  // namespace AlchemyWidgets
