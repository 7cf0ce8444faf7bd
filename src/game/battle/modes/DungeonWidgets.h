// The templates of the side-mode widgets: the treasure reel card and its cell, the tower card, the
// endless label and the lucky-wheel slot and result card.
#pragma once

#include "engine/resources/Resources.h"

namespace DungeonWidgets {
// Registers each template not yet registered.
void RegisterTemplates(engine::Resources& resources);
}  // namespace DungeonWidgets
