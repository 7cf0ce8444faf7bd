// Double-speed accessors over the cached game data.
#include "game/database/DBHelperX2Speed.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/ResetRegistry.h"
#include "engine/time/DateTime.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"

namespace DBHelper {

// Keeps two configuration values in globals that are filled on first use, and works on the
// remaining double-speed time held in the game data. The getters load the values when the flag is
// down; code reading the globals directly before that sees the defaults set here.
int32_t x2_speed_free = 1;
float x2_speed_duration = 15;
bool x2_speed_load_data = false;

namespace {

const engine::ResetEntry x2SpeedReset("double-speed configuration", engine::ResetStage::Caches, [] {
    // Lowering the flag along with the values makes the next getter read the configuration again
    // after a reset.
    x2_speed_free = 1;
    x2_speed_duration = 15;
    x2_speed_load_data = false;
});

engine::TimeSpan remaining() {
    const auto gameData = GetGameData();
    // Without game data the time left counts as zero, so CanGetX2Speed answers true and the text
    // reads "0:00".
    if (!gameData || !gameData->data) return engine::TimeSpan::Zero();
    return gameData->data->remain_x2_speed;
}

}  // namespace

bool CanGetX2Speed() {
    return remaining().TotalSeconds() <= 0.1;
}

void DecreaseX2SpeedForSeconds(int32_t seconds) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->remain_x2_speed = gameData->data->remain_x2_speed - engine::TimeSpan(0, 0, seconds);
}

std::string GetX2SpeedTime() {
    const double total = remaining().TotalSeconds();
    const auto minutes = static_cast<int64_t>(std::trunc(total / 60.0));
    // The fraction is cut before the remainder is taken: 65.9 s gives minute 1 and second 5, shown
    // as "1:05". Minutes are not split into hours, so 3725 s reads "62:05".
    const auto seconds = static_cast<int64_t>(std::trunc(total)) % 60;
    return seconds <= 9 ? fmt::format("{}:0{}", minutes, seconds) : fmt::format("{}:{}", minutes, seconds);
}

void LoadX2SpeedData() {
    x2_speed_free = GetConfigInt("x2_speed_free", 1);
    x2_speed_duration = GetConfigFloat("x2_speed_duration", 15);
    x2_speed_load_data = true;
}

int32_t GetX2SpeedFreeCount() {
    if (!x2_speed_load_data) LoadX2SpeedData();
    return x2_speed_free;
}

float GetX2SpeedDuration() {
    if (!x2_speed_load_data) LoadX2SpeedData();
    return x2_speed_duration;
}

}  // namespace DBHelper
