// The evolve tab's holder of the talent-upgrade scene; it does nothing of its own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/screens/hero/SceneUpgrade.h"

class UIEvolve : public engine::Component {
public:
    engine::Handle<SceneUpgrade> sceneUpgrade;
};
