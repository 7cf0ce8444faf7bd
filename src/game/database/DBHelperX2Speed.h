// The double-speed time of the progress record and its two configuration values, read once.
#pragma once

#include <cstdint>
#include <string>

namespace DBHelper {

// Set by the first read of the configuration; later changes of the table are seen after a restart.
extern int32_t x2_speed_free;
extern float x2_speed_duration;
extern bool x2_speed_load_data;

// True when no double speed runs (at most 0.1 s left, or no game data), so a new grant may be taken.
bool CanGetX2Speed();
// Takes whole seconds off the cached time left, below zero too; the next save of the game data stores it.
void DecreaseX2SpeedForSeconds(int32_t seconds);
// The time left as minutes and two-digit seconds: 75 s reads "1:15", 65 s "1:05".
std::string GetX2SpeedTime();
// Reads "x2_speed_free" (default 1) and "x2_speed_duration" (minutes, default 15) into the statics.
void LoadX2SpeedData();
int32_t GetX2SpeedFreeCount();
float GetX2SpeedDuration();

}  // namespace DBHelper
