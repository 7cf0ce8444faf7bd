// The fight of the battle scene, so far as the analytics and the story chapters use it.
#pragma once

#include <string>

#include "engine/core/Component.h"

class BattleController : public engine::Component {
public:
    // The game data's current story position as "{world}_{level}_{chapter}"; "1_1_1" without game data or
    // without a current position.
    static std::string GetChapterTracking();
};
