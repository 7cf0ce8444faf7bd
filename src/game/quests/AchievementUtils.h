// The completion marks of world achievements.
#pragma once

#include <string>

class AchievementUtils {
public:
    // Sets the user property `achieveId` + "_rc" to "1" and re-caches the game data; nothing without it.
    static void SetAchievementComplete(const std::string& achieveId);
};
