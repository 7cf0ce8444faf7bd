// World achievement checks over the configuration and the player's user data.
#include "game/quests/WorldUtils.h"

#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperLookups.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"

// Links achievements to worlds through their type text: world 3 owns the rows of type "World3".
// Progress and completed rooms come from the user data, claims from AchievementUtils, and nothing
// is written here, so the checks can run in any order.
std::string WorldUtils::WorldAchievementType(int32_t worldIndex) {
    return "World" + std::to_string(worldIndex);
}

bool WorldUtils::CanReceiveAchievement(const DBAchievement& achievement) {
    const int32_t progress = UserData::GetDataInt(achievement.variable.value_or(""), 0);
    return progress >= achievement.value &&
           !AchievementUtils::GetAchievementComplete(achievement.achieveId.value_or(""));
}

bool WorldUtils::HasReceiveAllAchievement(const DBWorldConfig& worldConfig) {
    const std::string type = WorldAchievementType(worldConfig.index);
    for (const auto& achievement : DBHelper::GetList<DBAchievement>()) {
        if (!achievement || achievement->type != type) continue;
        // One unclaimed row settles the answer; rows of other worlds were skipped above.
        if (!AchievementUtils::GetAchievementComplete(achievement->achieveId.value_or(""))) return false;
    }
    return true;
}

bool WorldUtils::HasGiftButNotReceive() {
    // Fetched once before the loop, because each world walks the whole achievement list.
    const auto achievements = DBHelper::GetList<DBAchievement>();
    for (const auto& world : DBHelper::GetListWorldStorys()) {
        if (!world) continue;
        const std::string type = WorldAchievementType(world->index);
        for (const auto& achievement : achievements)
            if (achievement && achievement->type == type && CanReceiveAchievement(*achievement)) return true;
    }
    return false;
}

bool WorldUtils::HasWorldComplete(int32_t worldId) {
    const auto rooms = DBHelper::GetListRoomForWorld(worldId);
    // The size is made signed before 1 is taken off, as an unsigned 0 - 1 would wrap to a huge
    // number. Ten rooms need a stored value of 9.
    return UserData::GetWorldLevelComplete(worldId) >= static_cast<int32_t>(rooms.size()) - 1;
}
