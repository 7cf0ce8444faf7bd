// The templates of the mini-event widgets: the reward track and its chest.
#pragma once

#include "engine/resources/Resources.h"

namespace MiniEventWidgets {
// Registers each template not yet registered.
void RegisterTemplates(engine::Resources& resources);
}  // namespace MiniEventWidgets
