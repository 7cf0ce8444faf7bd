// The widgets of a dungeon entry, laid out inside a 560 x 560 area of a popup body: the level picker with
// its best-level marker, the reward and keys lines, the enter and watch-ad buttons, and the guide button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GameMode.h"

class DungeonEntryFields;

namespace DungeonEntryLayout {

struct Clicks {
    std::function<void()> prev, next, enter, ads, guide;
};

// Builds the widgets under `parent` and keeps them in `fields`.
void Build(DungeonEntryFields& fields, engine::GameObject* parent, GameMode mode, const Clicks& clicks);
// The mode's banner strip across the top of `parent`.
engine::ui::Image* Banner(engine::GameObject* parent, GameMode mode);
// The reward icon of a mode: rubies, gold, relic or trait material (empty for the other modes).
std::string RewardIcon(GameMode mode);
// A button drawn with a button sprite and a white caption.
engine::ui::Button* SpriteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& sprite, const std::string& caption,
                                 float fontSize = 28.0f);
// A white label with a dark outline.
engine::ui::Text* WhiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize);

}  // namespace DungeonEntryLayout
