// Base of the characters of a fight (hero, enemies, pets): so far the pause flag the battle sets on every
// character while it is paused.
#pragma once

#include "engine/core/Component.h"

class CharacterBase : public engine::Component {
public:
    // Set while the battle is paused; behaviour updates do nothing while it is set.
    bool IS_PAUSE = false;

    virtual void DoPause() { IS_PAUSE = true; }
    virtual void DoResume() { IS_PAUSE = false; }
};
