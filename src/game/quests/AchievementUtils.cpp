// World achievement marks, kept as user properties.
#include "game/quests/AchievementUtils.h"

#include "game/database/DBHelperCurrency.h"

void AchievementUtils::SetAchievementComplete(const std::string& achieveId) {
    DBHelper::SetUserProperty(achieveId + "_rc", "1");
}

bool AchievementUtils::GetAchievementComplete(const std::string& achieveId) {
    return DBHelper::GetUserPropertyInt(achieveId + "_rc", 0) > 0;
}

void AchievementUtils::RecordAchievement(const std::string& /*taskName*/, int32_t /*value*/) {}
