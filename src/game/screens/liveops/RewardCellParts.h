// What the reward cells of the battle pass and growth fund tracks share: the rarity-coloured face, the
// reward icon, the claimable notice, the claimed check and the lock; and of their rows, the clear
// background, the tinted cell holders and the level marker.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/ui/ItemReward.h"

namespace RewardCellParts {

// A hidden picture under `parent` that takes no taps.
engine::GameObject* Mark(const char* name, engine::GameObject* parent, const char* sprite,
                         engine::Color color, engine::Vec2 position, engine::Vec2 size);

// The cell's face: a gray button picture of `size` × `size`.
engine::ui::Image* Face(const char* name, engine::GameObject* parent, engine::Vec2 position, float size);

// The reward icon on the face, scaled to fit it; a tap calls `onTap`.
ItemReward* Reward(engine::GameObject* face, std::function<void()> onTap);

struct StateMarks {
    engine::GameObject* notiClaim = nullptr;
    engine::GameObject* objClaim = nullptr;
    // Hidden; dims the cell and answers taps itself.
    engine::ui::Button* lock = nullptr;
};

// The claimable notice, the claimed check and the lock, drawn over everything on the face.
StateMarks AddStateMarks(engine::GameObject* face, float size);

// The button picture of a reward's rarity: exotic and mythic red, legendary yellow, epic purple, rare blue,
// uncommon green, any other gray.
const char* ButtonSprite(ItemRarity rarity);

// A row's clear background, sized for its list's layout.
engine::GameObject* RowRoot(const char* name, float width, float height);

// A tinted holder for one cell of a row.
engine::GameObject* Holder(const char* name, engine::GameObject* row, float x, float width, float height,
                           engine::Color tint);

struct LevelMarker {
    engine::ui::Image* marker = nullptr;
    engine::ui::Text* label = nullptr;
};

// The row's level marker at `x` with its outlined number on top.
LevelMarker AddLevelMarker(engine::GameObject* row, const char* markerName, const char* labelName, float x,
                           float markerSize, const char* sprite);

}  // namespace RewardCellParts
