// The room progress line of a world: the next room milestone of its achievements and a bar up to it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/FillBar.h"

class LevelCompleteInfo : public engine::Component {
public:
    // A line under `parent`, named "LevelCompleteInfo".
    static LevelCompleteInfo* Build(engine::GameObject* parent);

    engine::Handle<engine::ui::Text> txtLevelComplete;
    engine::Handle<FillBar> fillBar;
    int32_t worldId = 0;

    // "Complete Room" and the next milestone; the bar at the rooms done out of it.
    void UpdateWorld(int32_t worldId);
    // The value of the world's first achievement (table order) above `roomComplete`; `max` when none.
    static int32_t GetNextLevel(int32_t worldId, int32_t roomComplete, int32_t max);
};
