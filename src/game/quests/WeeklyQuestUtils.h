// The weekly-quest counters: seven-day cycles of counters, day marks and claims.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperQuests.h"

// The counters that weekly-quest rows name in `variable`. The record also holds the day marks "Day1" to
// "Day7" of the logins of the cycle.
enum class WeeklyQuestVariable : int32_t {
    Login = 0,
    MergeEquipment = 1,
    KillEnemy = 2,
    KillBoss = 3,
    PlayMainChapter = 4,
    OpenChest = 5,
    WeeklyToken = 6,
};

template <>
struct EnumNames<WeeklyQuestVariable> {
    static constexpr EnumName<WeeklyQuestVariable> entries[] = {
        {WeeklyQuestVariable::Login, "Login"},
        {WeeklyQuestVariable::MergeEquipment, "MergeEquipment"},
        {WeeklyQuestVariable::KillEnemy, "KillEnemy"},
        {WeeklyQuestVariable::KillBoss, "KillBoss"},
        {WeeklyQuestVariable::PlayMainChapter, "PlayMainChapter"},
        {WeeklyQuestVariable::OpenChest, "OpenChest"},
        {WeeklyQuestVariable::WeeklyToken, "WeeklyToken"},
    };
};

class WeeklyQuestUtils {
public:
    // The user-data entry of the first day of the running cycle.
    static constexpr const char* weekly_quest_active = DBHelper::WEEKLY_QUEST_ACTIVE;

    // Each does nothing (or answers false) until the daily missions are unlocked.
    //
    // Adds `addPoint` to the counter (held within the int range) of the cached game data, saves it (not
    // forced), logs "weekly_add_score" and refreshes the home quest button.
    static void RecordAddWeeklyQuest(WeeklyQuestVariable variable, int32_t addPoint);
    // The same by the counter's name, without the analytics event.
    static void RecordAddWeeklyQuest(const std::string& variable, int32_t addPoint);
    // Starts a new cycle when the running one is over; otherwise marks the day of the cycle and sets Login
    // to the number of days 1 to 7 marked, then saves (not forced).
    static void RecordLoginWeeklyQuest();
    // From day 8 on (or with no start day): stores today as the start, clears the counters, the day marks,
    // the token total and the claims, saves (not forced); true then.
    static bool CheckNewWeeklyQuest();
    // Whole local days from the start day to today, plus 1: 1 to 7 within a cycle, 8 or more once it is
    // over, 0 or less when the clock was set back before the start day.
    static int32_t GetCurrentWeeklyQuestDay();
    // The stored start day; ten days ago when none reads back.
    static engine::DateTime GetActiveDay();
    // Stores today's local date as the start day.
    static void SetActiveDay();
    // "weekly_add_score" for points just added, with the counter of the cached record.
    static void LogTrackAddScore(WeeklyQuestVariable variable, int32_t score);
};
