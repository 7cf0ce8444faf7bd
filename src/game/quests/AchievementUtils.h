// The records of the configured achievements: the value reached for each (kept in the player's user data
// under its achieveId), its test against the row's goal, the completed mark once its reward was taken and
// the notice mark of the completion banner.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/QuestTables.h"

class AchievementUtils {
public:
    // ---- values ----
    // Records `value` for the achievement the task's `action` names, by the row's rtype: 0 adds it, 1 keeps
    // the larger, 2 keeps the smaller (an unset value reads 999); other rtypes, and a task naming no row,
    // store nothing.
    static void RecordAchievement(const DBBattlePassTask& task, int32_t value);
    // The battle-pass counters are not kept as achievements on this client: both forms record nothing.
    static void RecordAchievement(const std::string& taskName, int32_t value);
    static void RecordAchievement(const RecordList<DBBattlePassTask>& listTask);
    // Removes the stored values of every row of that type.
    static void ClearAchievement(const std::string& type);
    // The stored value under the id, 0 when unset.
    static int32_t GetAchievementProgress(const std::string& achievementId);
    // The stored value with the row's default: 0 for rtype 0 and 1, 999 for rtype 2; 0 for any other rtype.
    static int32_t GetAchivementValue(const DBAchievement& achievement);
    // As above for the row of that id; the plain stored value (default 0) without a row.
    static int32_t GetAchivementValue(const std::string& achievementId);

    // ---- tests ----
    // False for an id without a row.
    static bool CheckAchievementSuccess(const std::string& achievementId);
    // A row whose achieveId starts with "World" is met by its counter alone (CheckWorldLevelSuccess); any
    // other passes its comparison with its stored value.
    static bool CheckAchievementSuccess(const DBAchievement& achievement);
    // The comparison alone, with a value the caller read.
    static bool CheckAchievementSuccess(const DBAchievement& achievement, int32_t savedValue);
    // The user-data integer under `variable` (default 0) is at least `value`.
    static bool CheckWorldLevelSuccess(const DBAchievement& achievement);
    // ">", ">=", "<", "<=" or "=" of savedValue against baseValue; any other text never holds.
    static bool CheckValue(const std::string& comparison, int32_t savedValue, int32_t baseValue);

    // ---- marks ----
    // The completed mark is the user property key + "_rc": "1" once set; it reads as set while it parses
    // as a number above 0.
    static void SetAchievementComplete(const std::string& key);
    static void ResetAchievementComplete(const std::string& key);
    static bool GetAchievementComplete(const std::string& key);
    // The notice mark is the preference "pref_achievement_noti_" + id; a notice may show while it is below
    // 1.
    static void SetNoti(const std::string& achievementId, int32_t value);
    static bool CanNoti(const std::string& achievementId);

    static constexpr const char* kNoticePrefix = "pref_achievement_noti_";
};
