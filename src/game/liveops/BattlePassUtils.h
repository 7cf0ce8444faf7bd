// Which battle-pass season runs now, the counting of its tasks and the claim marks of tasks and levels.
#pragma once

#include <cstdint>
#include <utility>

#include "game/database/records/LiveEventTables.h"

// The two tracks of a battle-pass level.
enum class BPRewardType : int32_t {
    Normal = 0,   // the free track
    Premium = 1,  // the bought track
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
};
