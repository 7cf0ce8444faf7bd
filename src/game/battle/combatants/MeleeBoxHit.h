// The hit a hero's melee box deals to an enemy that enters it.
#pragma once

#include "engine/core/Vector.h"
#include "game/battle/combatants/DamModel.h"

struct ActivePerkStat;
class HeroModel;

// The hero's damage x the skill's damage ratio x (1 + the hero's bonus, skill damage when `isSkill`),
// with a crit rolled on the hero's chance, pushed from `box` towards `enemy` by the skill's knockback. The
// channel and the instance are the box's to set.
DamModel MeleeBoxHit(const HeroModel& hero, const ActivePerkStat& stat, bool isSkill, engine::Vec2 box,
                     engine::Vec2 enemy);
