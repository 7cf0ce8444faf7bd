// What the active skills share when they deal damage: the running battle, the skill damage roll for one
// enemy and the skill area hit around a point.
#pragma once

#include <cstdint>

#include "engine/core/Vector.h"
#include "game/battle/combatants/DamModel.h"
#include "game/loadout/SkillModel.h"

class BattleController;
class EnemyController;
class HeroController;
class HeroModel;

namespace SkillHit {

// A skill record without a main value is a data error: logged once per skill code (until the process
// state is reset); such a skill deals no damage.
void ReportMissingMainValue(SkillNameCode code);

// The battle of the battle scene root, else the first active battle in the scene; null without one.
BattleController* CurrentBattle();

// ratio x attack x (1 + max(0, general damage bonus)); critical when crit chance x 100 is above a whole
// number drawn from the gameplay stream in [0, 100), then x (1 + crit damage). A new instance id.
DamModel RollDamage(const HeroModel& hero, double ratio);
// A new roll delivered to the enemy when there are a hero record and the enemy, and it can be hit; true
// when the hit was taken.
bool DamageEnemy(const HeroController* hero, EnemyController* enemy, double ratio);
// The colliders of the layer "Enemy" within `radius` of `point`, at most `capacity` of them (in the shared
// buffer of that size), each enemy hit box struck with its own roll. Returns the hits taken.
int32_t DamageAOE(const HeroController* hero, engine::Vec2 point, float radius, int32_t capacity,
                  double ratio);

// The hit box of the hero's current target, else four units right of the hero; the origin without a hero.
engine::Vec2 AimPoint(const HeroController* hero);
// The id of the running battle's fight, 0 without a battle: a delayed strike keeps it and lands only while
// the same fight runs.
int64_t CurrentFightId();
// Whether the fight of that id still runs: the same fight, and it has not ended.
bool FightRuns(int64_t fight);

}  // namespace SkillHit
