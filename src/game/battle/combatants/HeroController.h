// The hero of a fight, so far as the battle services use it: the point enemies attack.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class HeroController : public CharacterBase {
public:
    engine::Handle<ZombieTargetAttack> m_ZombieTargetAttack;
};
