// Names of the analytics user properties the game sets.
#pragma once

struct UserProperty {
    static constexpr const char* BEST_WORLD_TIME = "best_time";
};
