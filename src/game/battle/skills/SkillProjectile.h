// What the projectile-throwing skills share: the hero's aim points and the launch of a pooled hero
// projectile with the skill's ratio.
#pragma once

#include <optional>

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/BulletController.h"
#include "game/loadout/SkillModel.h"

class HeroBulletController;
class HeroController;

namespace SkillProjectile {

// The centre of the bounds of the current target's hit-box collider; none without a target or a collider.
std::optional<engine::Vec2> TargetHitCentre(const HeroController* hero);
// The position of the hero's hit box, else of the hero; the origin without a hero.
engine::Vec2 HeroHitBoxPosition(const HeroController* hero);
// `to - from` at unit length; (1, 0) when the points meet.
engine::Vec2 Direction(engine::Vec2 from, engine::Vec2 to);
// Alive: its IS_ALIVE is set.
bool HeroAlive(const HeroController* hero);

// The template spawned from its pool at `at`, unrotated, scaled (1, 1, 1), with the hero and the record's
// main value as its ratio; not started. Null (the copy given back to its pool) when the copy has no hero
// projectile, and also when the record has no main value (logged once).
HeroBulletController* Spawn(const std::optional<engine::Template>& projectile, engine::Vec2 at,
                            HeroController* hero, const SkillModel& model);
// The same with a ratio its launcher holds (a companion given the skill's ratio when it came).
HeroBulletController* Spawn(const std::optional<engine::Template>& projectile, engine::Vec2 at,
                            HeroController* hero, float ratio);

}  // namespace SkillProjectile
