// The arrows a tutorial overlay points with: one picture per side of a rectangle, named "anim_" + the side
// ("top", "bottom", "left", "right"), each just outside that side and pointing at it. Built inactive.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace TutorialArrows {

// `sprite` is drawn pointing at the rectangle after turning it by `downDegrees` for the top arrow.
std::vector<engine::GameObject*> Build(engine::GameObject* parent, float size, const std::string& sprite,
                                       float downDegrees);

}  // namespace TutorialArrows
