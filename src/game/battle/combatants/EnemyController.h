// One enemy of a fight, so far as the battle services and the enemy events use it: the point it attacks.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class EnemyController : public CharacterBase {
public:
    // The point the enemy attacks; without one it never attacks.
    engine::Handle<ZombieTargetAttack> m_TargetAttack;
};
