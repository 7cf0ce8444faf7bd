// A forced illusion: a decoy of the hero whose target point draws enemies. It is in the battle's list of
// forced illusions exactly while it is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class HeroForcedIllusionController : public engine::Component {
public:
    engine::Handle<ZombieTargetAttack> m_ZombieTargetAttack;

protected:
    void onEnable() override;
    void onDisable() override;
};
