// What the two chest reveals share: the grid their reward icons stand in, the pop of an icon as it
// appears, and the tooltip of a tapped icon.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class ItemReward;

namespace PopupChestOpenParts {

// "ListItems" on `root`: three reward icons a row, from the top, centred.
engine::GameObject* RewardGrid(engine::GameObject* root, engine::Vec2 position, engine::Vec2 size);
// Grows `icon` from nothing past full size and back, `delay` real seconds from now, `half` seconds a step.
void PopIn(engine::GameObject& icon, float delay, float half);
// The tooltip of a tapped icon's info, when it has any.
void ShowIconInfo(ItemReward* icon);

}  // namespace PopupChestOpenParts
