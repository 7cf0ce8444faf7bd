// The root of a battle map: collects the map's repeating background layers and puts them back at their
// starting places for a new fight.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/session/ScrollBG.h"

class MapBgController : public engine::Component {
public:
    // Left empty by a template, it is filled at creation with every active layer on or below the root.
    std::vector<engine::Handle<ScrollBG>> listScrollBG;

    // Resets every layer in list order; a failing layer (a copy destroyed meanwhile) throws and stops it.
    virtual void ResetMapBg();

protected:
    void awake() override;
};
