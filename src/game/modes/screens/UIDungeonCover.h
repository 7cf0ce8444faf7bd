// The cover laid over the fight during a dungeon run. Only its place exists so far: the home screen names
// it and shows or hides it; what it shows comes with the dungeon screens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIDungeonCover : public engine::Component {
public:
    // The cover of the live home screen (the home screen sets it when it wakes); none without one.
    static engine::Handle<UIDungeonCover> instance;
};

inline engine::Handle<UIDungeonCover> UIDungeonCover::instance;
