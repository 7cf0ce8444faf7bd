// A forced illusion: a decoy of the hero whose target point draws enemies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class HeroForcedIllusionController : public engine::Component {
public:
    engine::Handle<ZombieTargetAttack> m_ZombieTargetAttack;
};
