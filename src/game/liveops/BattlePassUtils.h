// Which battle-pass season runs now, the counting of its tasks and the claim marks of tasks and levels.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/database/records/LiveEventTables.h"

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

class BattlePassUtils {
public:
    // (true, season) of the first enabled season row whose [start, end) holds the current UTC time;
    // (false, 0) when none.
    static std::pair<bool, int32_t> GetRunningSeason();
    // The season's row exists, is enabled and holds the current UTC time.
    static bool IsSeasonRunning(int32_t season);

    // With the battle pass unlocked and a season running: the running season's first daily row and first
    // weekly row counting `variable` add `amount` to the player's task of that row, when it was drawn for
    // the player (complete once the points reach the goal); then posts EVENT_UPDATE_BATTLE_PASS_QUEST and
    // re-caches the game data. Otherwise nothing.
    static void RecordAddBattlePassQuest(BattlePassQuestVariable variable, int32_t amount);

    // False without a running season; otherwise whether the player's task "BpTask-{quest_id}" of the
    // task's kind (daily or weekly) is claimed.
    static bool IsClaimQuest(const DBBattlePassTask& task);
    // Marks that task claimed when the player has it; re-caches the game data.
    static void SetClaimQuest(const DBBattlePassTask& task);
    // Whether the level "BpReward-{rewardId}" is claimed on the track; false for any other type.
    static bool IsClaimReward(const DBBattlePassReward& reward, BPRewardType type);
    // Marks the level claimed on the track when the player has its record; re-caches the game data.
    static void SetClaimReward(const DBBattlePassReward& reward, BPRewardType type);

    // The running season's level rows by rising token (rows of equal token in list order); none without a
    // running season.
    static RecordList<DBBattlePassReward> GetSeasonRewards();
    // The level row whose token range holds the player's `bp_token` / the row after it. Below the first
    // threshold both are the first row, at or past the last threshold both are the last; null without rows.
    static std::shared_ptr<DBBattlePassReward> GetCurrentReward();
    static std::shared_ptr<DBBattlePassReward> GetNextReward();
    // The current row's level (1 without one). Marks every level the player's record lists up to it as
    // complete and stores the level in `bp_current_level`; does not re-cache.
    static int32_t GetCurrentBPLevel();
    // The running season's last level; 0 without rows.
    static int32_t GetBPMaxLevel();
    // A level of the running season that the player's tokens reach is unclaimed on the free track, or on the
    // premium track once it is bought; false without a running season.
    static bool HasUnclaimReward();
    // A task of the player's daily or weekly draw is complete and unclaimed.
    static bool HasUnclaimQuest();
    // The season reset and the renewal of the season's rewards and tasks are not built yet: nothing is
    // reset.
    static void CheckAndResetBattlePass() {}
};
