// The battle-pass rules: which season runs, the season reset and the renewal of its tasks, the task
// counters, the level taken from the tokens, the claim states of levels and tasks, the notices and the
// texts of remaining time and progress. Dates are compared with the device's UTC time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/database/records/LiveEventTables.h"

struct DBGameData;

// The two tracks of a battle-pass level.
enum class BPRewardType : int32_t {
    Normal = 0,   // the free track
    Premium = 1,  // the bought track
};

// The two battle passes sold for real money.
enum class BPPurchaseType : int32_t {
    Normal = 0,
    Plus = 1,
};

enum class BPTaskType : int32_t {
    Daily = 0,
    Weekly = 1,
};

// A task as the rules and screens pass it around: a copy of its configuration row.
struct BattlePassTaskModel : DBBattlePassTask {
    static BattlePassTaskModel From(const DBBattlePassTask& row) {
        BattlePassTaskModel task;
        static_cast<DBBattlePassTask&>(task) = row;
        return task;
    }
};

class BattlePassUtils {
public:
    // (true, season) of the first enabled season row whose [start, end) holds the current UTC time;
    // otherwise (false, the last row's season), or (false, 0) without rows.
    static std::pair<bool, int32_t> GetRunningSeason();
    // The first row of that season is enabled and holds the current UTC time.
    static bool IsSeasonRunning(int32_t season);
    static bool IsPurchasedBP();

    // With the battle pass unlocked: a full reset when the stored season is not the current one, else,
    // while it runs, the missing level records and the due daily and weekly renewals; then caches.
    static void CheckAndResetBattlePass();
    // Wipes the pass, tokens and level, stores the season and renews the level records and both task sets.
    static void ResetBP(const std::shared_ptr<DBGameData>& gameData, int32_t season);
    static void ForceResetBattlePass(const std::shared_ptr<DBGameData>& gameData, int32_t nowSeason);
    // While a season runs: one fresh level record per level row of the running season.
    static void ResetBPReward();
    // ResetBPReward when a season runs and the player has no level records.
    static void CheckAndResetBpReward();
    static void ResetBPDailyTask();
    static void ResetBpWeeklyTask();
    // While a season runs: renews the daily tasks on a new season day (or when none are held), then sets
    // the Login counter to 1.
    static void CheckAndRestDailyTask();
    // While a season runs: renews the weekly tasks on a new season week (or when none are held).
    static void CheckAndResetWeeklyTask();
    // Draws "num_bp_daily_task" (default 3) / "num_bp_weekly_task" (default 2) of the stored season's rows
    // of the kind, without repeats, from the gameplay random stream; all of them when there are fewer.
    static void ClearAndGenerateNewDailyTasks();
    static void ClearAndGenerateNewWeeklyTasks();
    // Whole days since the running season's start, and those days / 7; 0 without a running season.
    static int32_t GetBattlePassCurrentDay();
    static int32_t GetBattlePassCurrentWeek();

    // With the battle pass unlocked and a season running: the running season's first daily row and first
    // weekly row counting `variable` add `amount` to (Record...Set: set to `point`) the player's task of that
    // row, when it was drawn for the player (complete while the points reach the goal); then posts
    // EVENT_UPDATE_BATTLE_PASS_QUEST, refreshes the home notice and caches. Otherwise nothing.
    static void RecordAddBattlePassQuest(BattlePassQuestVariable variable, int32_t amount);
    static void RecordSetBattlePassQuest(BattlePassQuestVariable variable, int32_t point);

    // The player's drawn tasks of the stored season, daily first, each in drawing order; none without a
    // running season.
    static std::vector<BattlePassTaskModel> GetListPlayerBpTask();
    // False without a running season; otherwise whether the player's task "BpTask-{quest_id}" of the
    // task's kind (daily or weekly) is claimed.
    static bool IsClaimQuest(const DBBattlePassTask& task);
    // A season runs, the task is complete and unclaimed, and for a weekly task the pass is bought.
    static bool CanClaimQuest(const DBBattlePassTask& task);
    // The task's counted points; 0 without a running season or record.
    static int32_t GetQuestPoint(const DBBattlePassTask& task);
    // Marks that task claimed when the player has it; caches the game data.
    static void SetClaimQuest(const DBBattlePassTask& task);

    // The running season's level rows by rising token (rows of equal token in table order); none without a
    // running season.
    static RecordList<DBBattlePassReward> GetSeasonRewards();
    // The level row whose token range holds the player's `bp_token` / the row after it. Below the first
    // threshold both are the first row, at or past the last threshold both are the last; null without rows.
    static std::shared_ptr<DBBattlePassReward> GetCurrentReward();
    static std::shared_ptr<DBBattlePassReward> GetNextReward();
    // The current row's level (1 without one). The first time a level is seen reached, marks every level
    // record up to it complete, stores it in `bp_current_level` and caches.
    static int32_t GetCurrentBPLevel();
    // The running season's last level; 1 without rows.
    static int32_t GetBPMaxLevel();
    // The player's tokens reach the row's threshold.
    static bool OnEnableReward(const DBBattlePassReward& reward);
    // Whether the level "BpReward-{rewardId}" is claimed on the track; false for any other type.
    static bool IsClaimReward(const DBBattlePassReward& reward, BPRewardType type);
    // The row has the track's list, the tokens reach it, its record is complete and unclaimed on the track;
    // the Premium track also needs the pass.
    static bool CanClaimNormal(const DBBattlePassReward& reward);
    static bool CanClaimPremium(const DBBattlePassReward& reward);
    // Marks the level claimed on the track when the player has its record; caches the game data.
    static void SetClaimReward(const DBBattlePassReward& reward, BPRewardType type);

    // A complete level is unclaimed on a track its row pays: the free one, or the bought one with the pass.
    static bool HasUnclaimReward();
    // A drawn daily task is complete and unclaimed; with the pass also a weekly one.
    static bool HasUnclaimQuest();

    // Remaining time of the running season ("Season ended" without one).
    static std::string GetTimeRemainString();
    // Minutes to the next UTC midnight; empty without a running season.
    static std::string GetDailyTaskTimeRemainString();
    // Time to the next weekly renewal (season start + 7 x (week + 1) days, at most the season's end);
    // empty without a running season.
    static std::string GetWeeklyTaskTimeRemainString();
    // "2/5", "Complete (5/5)" (the count never above the goal); empty without a task record of a running
    // season or for a kind other than "daily" or "weekly".
    static std::string GetTaskProgressString(const DBBattlePassTask* task);
};
