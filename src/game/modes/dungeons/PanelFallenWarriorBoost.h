// The Fallen Warrior's boost strip on the dungeon cover. Only its start of a run is here so far: the strip
// empties when a run of the mode begins.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PanelFallenWarriorBoost : public engine::Component {
public:
    // The strip of the live cover (set when the strip wakes); none without one.
    static engine::Handle<PanelFallenWarriorBoost> instance;

    // Boosts shown on the strip; 0 once it is cleared.
    int32_t current_boost_count = 0;

    // A run of the mode starts: the strip is cleared.
    virtual void OnStartBattle();
    void ClearBoost();

protected:
    void awake() override;
};

inline engine::Handle<PanelFallenWarriorBoost> PanelFallenWarriorBoost::instance;
