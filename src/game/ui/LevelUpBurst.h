// The level-up burst of the gear and hero popups: where it stands and its play.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace LevelUpBurst {

// The burst `name` at `position` on `parent`, `scale` points a skeleton unit, hidden until played; it runs
// on real time.
engine::SkeletonGraphic* Build(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                               float scale);
// Shows the burst and plays it once from the start; `played` counts the plays.
void Play(const engine::Handle<engine::SkeletonGraphic>& effect, int32_t& played);

}  // namespace LevelUpBurst
