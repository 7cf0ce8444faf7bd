// The level-up burst of the gear popups (the gear list and the gloves): where it stands and its play.
#pragma once

#include <cstdint>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace GearLevelUpEffect {

// "m_AnimLevelUp" at `position` on `parent`, hidden until played; it runs on real time.
engine::SkeletonGraphic* Build(engine::GameObject* parent, engine::Vec2 position);
// Shows the burst and plays it once from the start; `played` counts the plays.
void Play(const engine::Handle<engine::SkeletonGraphic>& effect, int32_t& played);

}  // namespace GearLevelUpEffect
