// The challenge dungeon's panel on the dungeon cover. Only its start of a run is here so far: the run
// begins at wave 0.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PanelCoverChallengeBalrog : public engine::Component {
public:
    // The panel of the live cover (set when the panel wakes); none without one.
    static engine::Handle<PanelCoverChallengeBalrog> instance;

    // The wave in progress, from 0.
    int32_t cur_wave = 0;

    // A challenge run starts: at wave 0.
    virtual void OnStartBattle();
    void OnStartWave(int32_t wave);

protected:
    void awake() override;
};

inline engine::Handle<PanelCoverChallengeBalrog> PanelCoverChallengeBalrog::instance;
