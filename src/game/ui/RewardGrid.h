// The grid of reward icons of the reward reveals: its layout, filling it with icons that pop in one after
// another, and the pop of an appearing icon.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "game/database/records/ItemRewardData.h"

namespace RewardGrid {

// "ListItems" on `parent`: `columns` icons a row in cells of the icon's own size, 10 points apart, from the
// top, centred, with room for `rows` rows; the whole grid is scaled by `scale`.
engine::GameObject* Build(engine::GameObject* parent, engine::Vec2 position, int32_t columns, int32_t rows,
                          float scale);
// Replaces the icons in `items` by one from `icon` a row, each popping in `stagger` seconds after the one
// before it, `half` seconds a pop step.
void Fill(engine::GameObject* items, const std::optional<engine::Template>& icon,
          const std::vector<ItemRewardData>& rows, float stagger, float half);
// Grows `icon` from nothing past full size and back, `delay` real seconds from now, `half` seconds a step.
void PopIn(engine::GameObject& icon, float delay, float half);

}  // namespace RewardGrid
