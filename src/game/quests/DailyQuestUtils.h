// The daily-quest counters, counted by the actions of the day.
#pragma once

#include <cstdint>

#include "game/core/IngameNotificationCenter.h"
#include "game/database/EnumNames.h"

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
    // With the daily missions unlocked and no login counted yet today: counts it (the Login counter to 1),
    // saved without a forced write. Posts nothing: the home refresh calls it.
    static void RecordLoginDailyQuest();
    // With the daily missions unlocked: adds `amount` to the counter (held within the int range),
    // re-caches the game data, refreshes the home screen's notices and posts UPDATE_DAILY_QUEST with
    // `extra`. Otherwise nothing.
    static void RecordAddDailyQuest(DailyQuestVariable variable, int32_t amount,
                                    const IngameNotificationCenter::Values* extra = nullptr);
};
