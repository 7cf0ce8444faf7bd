// What the other subsystems read of the patrol: the gold of one hour of patrol, which prices the shop's
// gold cards, and the gold scale of a story chapter, which prices the first flying gold box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace PatrolUtils {

// The configuration text "patrol_base_gold" (24 levels from 3000 in steps of 3000 when absent) split at
// "|"; an entry that is no decimal integer reads 0.
std::vector<int32_t> GetListPatrolGold();

// Whether Patrol is unlocked. The first call after the unlock (user data "patrol_unlock" 0) starts both
// patrol times an hour ago and stores "patrol_unlock" 1.
bool IsUnlockPatrol();
// Patrol rewards are due (DBHelper::CanGetPatrol) while patrol is unlocked.
bool ShouldShowNoti();
// A new patrol day when the day of the month of now differs from that of the last bonus time (false
// without a patrol record). Then the bonus time becomes now, saved to disk; true then.
bool CheckPatrol();

}  // namespace PatrolUtils

namespace DBHelper {

// Gold of the second patrol level minus that of the first: each is the formula "fn_patrol_gold" (gold,
// world) of its base gold and the best world, truncated. 0, with an error logged, when the base list holds
// fewer than two levels or the formula cannot be evaluated.
int32_t GetGoldPatrolHourly();

// The `gold_scale` of the chapter row "world_level_chapter", read with its letter suffix; 0 without a row.
double GetChapterGoldScale(int32_t world, int32_t level, int32_t chapter);

// More than 14 minutes of patrol since the last claim, by the server-corrected clock; false without game
// data.
bool CanGetPatrol();
// The last patrol claim time; none without game data or before the first claim time was set.
std::optional<engine::DateTime> GetPatrolTime();

}  // namespace DBHelper
