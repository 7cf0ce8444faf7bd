// The holder of the hero's unique skill. It holds no skill yet: the calls the hero and the in-battle
// tutorial make are in place and act on nothing until a unique skill is loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"

class HeroController;

class HeroSkillController : public engine::Component {
public:
    // The hero it serves (held through its base: the hero's header includes this one).
    engine::Handle<CharacterBase> m_Hero;
    // False between DeactiveSkill and ReActivateSkill.
    bool IS_ACTIVE = true;

    HeroController* Hero() const;
    // A new fight: the skill is active again.
    void ResetData() { IS_ACTIVE = true; }
    void DeactiveSkill() { IS_ACTIVE = false; }
    void ReActivateSkill() { IS_ACTIVE = true; }
};
