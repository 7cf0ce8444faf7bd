// The piggy bank's level and fill, as far as the home screen's button reads and moves them: a level L from
// 0 whose bank is the shop item of category "PiggyBank" at position L, filled when its points reach the
// level's goal ("piggybank_point_goal", "|"-separated, default "1|2|3|3|5|5").
#pragma once

#include <cstdint>
#include <vector>

namespace PiggyBankConfig {
inline constexpr const char* PIGGY_DELAY = "piggy_delay";
inline constexpr int32_t default_piggy_delay = 3;
// The points that fill each level's bank, in level order.
std::vector<int32_t> GetPiggyPointGoal();
}  // namespace PiggyBankConfig

namespace DBHelper {

// After CheckPiggyBankPurchase: the level exists and its points equal its goal.
bool CanGetPiggyBank();
// A bought bank of the current level moves the bank on.
void CheckPiggyBankPurchase();
// Below the last level: the next level with no points, "piggybank_point" and "piggy_delay" back to 0,
// the game data cached. At the last level nothing changes.
void UpgradePiggyBank();
// The gold a bank of the level holds: the `min` of the first row of the box "PiggyBank<level>"; 0 for a
// level of 0 or below and for a box without rows.
int32_t GetPiggyBankReward(int32_t piggyLevel);

}  // namespace DBHelper
