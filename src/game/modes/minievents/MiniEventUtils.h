// The mini-events' token rules: which events are open, the token cap and daily fill limit, the timed refill
// step with its countdown, and whether a reward-track chest waits to be claimed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/records/MiniEventTables.h"

class MiniEventUtils {
public:
    static constexpr int32_t kDefaultMaxToken = 2;
    static constexpr int32_t kDefaultMaxDailyFill = 4;
    static constexpr int32_t kDefaultRefillSeconds = 1800;
    // Countdown answers that are no time: the refill is over for today (or the event is closed), or the
    // tokens are full.
    static constexpr int32_t kRefillDepleted = -2;
    static constexpr int32_t kRefillFull = -1;
    // The analytics location of a timed refill.
    static constexpr const char* kRefillLocation = "daily_refill";

    // The member name read as a feature name (exactly) and that feature unlocked; false when no feature
    // has the name.
    static bool IsMiniEventUnlock(MiniEventType type);
    // "mini_event_" + the member name in lower case.
    static std::string GetMiniEventNameCode(MiniEventType type) { return MiniEventNameCode(type); }

    // "max_<name code>_token" (default 2): the count a daily reset sets and the ceiling of the refill.
    static int32_t GetMaxToken(MiniEventType type);
    // "max_<name code>_token_daily_fill" (default 4): most tokens the refill gives in one day.
    static int32_t GetMaxDailyFill(MiniEventType type);
    // "last_mini_event_<member name>_reload_token_time" (default 1800): seconds per refilled token. A value
    // below 1 would give without end, so it reads as the default.
    static int32_t GetRefillIntervalSeconds(MiniEventType type);
    // The user-data key of the last refill time; the same text as the interval's configuration key.
    static std::string ReloadTokenTimeKey(MiniEventType type);

    // Unlocked, with game data and the event's state, holding at least one token.
    static bool HasAnyToken(MiniEventType type);

    // One refill step: a token per whole interval since the last step, within the cap and the day's fill
    // limit; the rest of the elapsed time is dropped. True when tokens were given (saved, the last time
    // stored, the home notice refreshed, "OnRefillMiniEventToken" posted). It never takes tokens away:
    // with nothing to give (a closed event, no state, less than an interval, a clock set back, the cap or
    // the limit reached) nothing changes and it answers false.
    static bool CheckReloadMiniEventToken(MiniEventType type);

    // Seconds until the next refilled token, or kRefillDepleted when closed (or without state), kRefillFull
    // at the cap, kRefillDepleted at the day's fill limit or once a token is due, in that order.
    static int32_t GetNextTokenRefillInSeconds(MiniEventType type);

    // The stored time of the last refill step; when none is stored, or the stored text does not read (that
    // is logged), now, which is stored.
    static engine::DateTime GetLastMiniEventReloadTokenTime(MiniEventType type);
    static void SaveLastMiniEventReloadTokenTime(MiniEventType type, const engine::DateTime& time);

    // Open, with reward rows, and some "Progress" row (letter case ignored) at or below the event points
    // whose chest is not claimed.
    static bool CanClainAnyRewardChest(MiniEventType type);
};
