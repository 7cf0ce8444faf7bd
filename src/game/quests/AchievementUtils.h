// The completion marks of world achievements.
#pragma once

#include <cstdint>
#include <string>

class AchievementUtils {
public:
    // Sets the user property `achieveId` + "_rc" to "1" and re-caches the game data; nothing without it.
    static void SetAchievementComplete(const std::string& achieveId);
    // Whether the user property `achieveId` + "_rc" reads as a number above 0.
    static bool GetAchievementComplete(const std::string& achieveId);
    // The battle-pass task counters are not kept on this client: a promotion step the hero screens report
    // here records nothing.
    static void RecordAchievement(const std::string& taskName, int32_t value);
};
