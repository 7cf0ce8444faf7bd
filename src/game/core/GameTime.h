// How long the player has owned the game, cut into numbered frames for per-frame counters (ad pacing),
// and when the app was last started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/UpCall.h"

class GameTime {
public:
    // The UTC moment the app was last started: taken from engine::Clock when first read; start-up sets
    // it again once its services are up.
    static engine::DateTime& start_game_time();

    // The player's first start: `init_time` of the cached game data's progress record. Without readable
    // game data (before the guest exists) the app's start, so frames count from zero rather than from year 1.
    static engine::DateTime GetInitTime();
    // The slot the game-data store fills: `init_time` of the cached game data, none without it.
    static inline constinit UpCall<std::optional<engine::DateTime>()> StoredInitTime;

    // The forms below take now from engine::Clock and the first start from GetInitTime.
    static int64_t GetTimeFrameNowMin(int minuteInterval);
    static int64_t GetTimeFrameNowSec(int secondInterval);
    static std::string GetTimeFrameNowString(int minuteInterval);

    // Whole frames of `minuteInterval` minutes from the player's first start `initTime` to `now` (both
    // UTC), cut toward zero; with an interval below 1, the whole seconds between them.
    static int64_t GetTimeFrameNowMin(int minuteInterval, const engine::DateTime& now,
                                      const engine::DateTime& initTime);
    // The same with frames of seconds. Divides in double precision: in single precision the count
    // drifts once the span passes 2^24 seconds (about 194 days).
    static int64_t GetTimeFrameNowSec(int secondInterval, const engine::DateTime& now,
                                      const engine::DateTime& initTime);
    // "game_time_" and GetTimeFrameNowMin: the key of the current frame's counters.
    static std::string GetTimeFrameNowString(int minuteInterval, const engine::DateTime& now,
                                             const engine::DateTime& initTime);
};
