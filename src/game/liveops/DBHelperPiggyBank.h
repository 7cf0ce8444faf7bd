// The piggy bank's levels, points and fill: a level L from 0 whose bank is the shop item of category
// "PiggyBank" at position L, filled when its points reach the level's goal ("piggybank_point_goal",
// "|"-separated, default "1|2|3|3|5|5"); a goal of 0 or less counts as a bank already full.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/DateTime.h"

struct PiggyData {
    int32_t point_require = 0;  // the points that fill the level's bank
};

class PiggyBankConfig {
public:
    static constexpr const char* default_piggy_point_goal = "1|2|3|3|5|5";
    static constexpr int32_t default_piggy_delay = 3;
    static constexpr const char* PIGGY_DELAY = "piggy_delay";

    // One entry per level, in order; filled by LoadConfig.
    std::vector<PiggyData> list_config;

    // Fills the list from the configuration once (only while it is empty).
    void LoadConfig();
    // The points that fill each level's bank, in level order; an entry that is not a number reads as 0.
    static std::vector<int32_t> GetPiggyPointGoal();
    // The configuration's "piggy_delay" (default 3); the open-count rule uses default_piggy_delay.
    static int32_t GetPiggyDelayTime();
};

namespace DBHelper {

// One more point for the current level's bank while the feature is unlocked and the bank is not full; the
// point that fills it stamps the full time.
void AddPiggybankPoint();
// After CheckPiggyBankPurchase: the level exists and its points equal its goal (or the goal is 0 or less).
bool CanGetPiggyBank();
// A bought bank of the current level moves the bank on.
void CheckPiggyBankPurchase();
// Below the last level: the next level with no points, "piggybank_point" and "piggy_delay" back to 0,
// the game data cached. At the last level nothing changes.
void UpgradePiggyBank();
// The rubies a bank of the level holds: the `min` of the first row of the box "PiggyBank<level>"; 0 for a
// level of 0 or below and for a box without rows.
int32_t GetPiggyBankReward(int32_t piggyLevel);
// The rubies the current bank shows: from the level's start to its goal by the points, cut to an int; the
// goal for a bank whose goal is 0 or less; 0 beyond the configured levels.
int32_t GetCurrentPiggyBankReward();
// Whether the current level's bank is the last one the shop sells.
bool IsLastPiggyBankLevel();
void SetPiggyBankFullTime(engine::DateTime fullTime);
engine::DateTime GetPiggyBankFullTime();
// Whole seconds from the full time to the device's local now.
int64_t GetPiggyBankFullDuration();
// "piggy_bank_time_keep", default 18000: how long a full bank waits for its purchase.
int32_t GetPiggyBankMaxTimeKeepFull();
// Back to level 0 with no points and every bank's purchase count 0, written at once, with
// "piggybank_point" and "piggy_delay" back to 0; nothing while the feature is locked.
void ResetPiggyBank();

}  // namespace DBHelper
