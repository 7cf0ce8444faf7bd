// A lock mark shown while the player's level is below the level set in the layout.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class LevelLock : public engine::Component {
public:
    int32_t level_unlock = 0;
    engine::Handle<engine::GameObject> iconLock;

protected:
    void start() override;
};
