// The daily-quest counters, counted by the actions of the day.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/DateTime.h"
#include "game/core/EnumNames.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperQuests.h"

struct DBGameData;

// The counters that daily-quest rows name in `variable`.
enum class DailyQuestVariable : int32_t {
    Login = 0,
    ClearStage = 1,
    DefeatEnemy = 2,
    ClearBossRaid = 3,
    ClearGoldRush = 4,
    OpenChest = 5,
    WatchAds = 6,
    CompleteDailyQuests = 7,
};

template <>
struct EnumNames<DailyQuestVariable> {
    static constexpr EnumName<DailyQuestVariable> entries[] = {
        {DailyQuestVariable::Login, "Login"},
        {DailyQuestVariable::ClearStage, "ClearStage"},
        {DailyQuestVariable::DefeatEnemy, "DefeatEnemy"},
        {DailyQuestVariable::ClearBossRaid, "ClearBossRaid"},
        {DailyQuestVariable::ClearGoldRush, "ClearGoldRush"},
        {DailyQuestVariable::OpenChest, "OpenChest"},
        {DailyQuestVariable::WatchAds, "WatchAds"},
        {DailyQuestVariable::CompleteDailyQuests, "CompleteDailyQuests"},
    };
};

class DailyQuestUtils {
public:
    // The user-data entry of the day of the last reset.
    static constexpr const char* daily_quest_active = DBHelper::DAILY_QUEST_ACTIVE;

    // Each does nothing until the daily missions are unlocked.
    //
    // Adds `addPoint` to the counter (held within the int range) of the cached game data, saves it (not
    // forced), refreshes the home quest button and posts UPDATE_DAILY_QUEST with `bundle`.
    static void RecordAddDailyQuest(DailyQuestVariable variable, int32_t addPoint,
                                    const IngameNotificationCenter::Values* bundle = nullptr);
    // The same on the caller's record, which the caller saves.
    static void RecordAddDailyQuest(const std::shared_ptr<DBGameData>& gameData, DailyQuestVariable variable,
                                    int32_t addPoint,
                                    const IngameNotificationCenter::Values* bundle = nullptr);
    // Sets the Login counter to 1 and records the day's weekly login, then refreshes the home quest button.
    static void RecordLoginDailyQuest();
    // On a local date other than the stored one (later or earlier): clears the counters, the token total
    // and the claims, stores today and saves (not forced); true then.
    static bool CheckAndResetDailyQuest();
    // The stored day of the last reset; five days ago when none reads back, so the next check resets.
    static engine::DateTime GetActiveDay();
    // Stores today's local date.
    static void SetActiveDay();
    // "daily_add_score" for points just added: the counter of the cached record, or of `gameData`.
    static void LogTrackAddScore(DailyQuestVariable variable, int32_t score);
    static void LogTrackAddScore(const std::shared_ptr<DBGameData>& gameData, DailyQuestVariable variable,
                                 int32_t score);
};
