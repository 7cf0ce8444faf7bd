// What the two chest reveals share: the grid their reward icons stand in and the tooltip of a tapped icon.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

class ItemReward;

namespace PopupChestOpenParts {

// "ListItems" on `root`: three reward icons a row, from the top, centred.
engine::GameObject* RewardGrid(engine::GameObject* root, engine::Vec2 position, engine::Vec2 size);
// The tooltip of a tapped icon's info, when it has any.
void ShowIconInfo(ItemReward* icon);

}  // namespace PopupChestOpenParts
