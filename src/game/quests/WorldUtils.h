// The world achievements: which gifts wait to be claimed and how far a world's rooms are done.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/records/BattleTables.h"
#include "game/database/records/QuestTables.h"

class WorldUtils {
public:
    // The achievements of world n have the type "World" followed by n.
    static std::string WorldAchievementType(int32_t worldIndex);
    // Its progress (the user data of `variable`, default 0) reaches `value` and it is not complete.
    static bool CanReceiveAchievement(const DBAchievement& achievement);
    // Every achievement of the world is complete; true for a world without any.
    static bool HasReceiveAllAchievement(const DBWorldConfig& worldConfig);
    // Some story world has a claimable achievement.
    static bool HasGiftButNotReceive();
    // The rooms done in the world reach its room count minus 1.
    static bool HasWorldComplete(int32_t worldId);
};
