// The graveyard's shovels come back with time, one per refill interval up to a maximum that research
// raises; its per-tool ad counts reset every local day. The state lives in the player's progress record;
// the refill runs when a graveyard screen asks for it, there is no background timer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "game/castle/graveyard/GraveyardEventType.h"

class HeroMainStatModel;
struct CastleGraveyardData;

class CastleGraveyardUtils {
public:
    // User-property entry: the local date-time (ISO 8601 text) from which the current interval runs.
    static constexpr const char* LAST_GRAVEYARD_SHOVEL_TIME = "last_graveyard_shovel_time";
    static constexpr const char* GRAVEYARD_SHOVEL_TIME = "graveyard_shovel_time";  // configuration, seconds
    static constexpr int32_t kDefaultShovelTime = 480;
    static constexpr int32_t kBaseMaxShovel = 60;
    static constexpr int32_t kNewRecordDaysAgo = 100;

    // The research values come from `stats`, or from the running game's hero stats when it is null (none
    // without a running game).

    // The research's extra shovels, truncated, plus 60.
    static int32_t GetMaxShovelCount(const HeroMainStatModel* stats = nullptr);
    // Whole seconds per shovel: "graveyard_shovel_time" (default 480) shortened by the research's charge
    // speed, in single precision; 0 once the charge speed reaches 1, and then nothing refills.
    static int32_t GetShovelRechargeSeconds(const HeroMainStatModel* stats = nullptr);

    // The stored time; when none is stored, now minus 100 days, stored at once (so the first refill fills
    // the shovels). A text that does not read back is logged and replaced by now, so a damaged value never
    // gives a free refill.
    static engine::DateTime GetLastGraveyardShovelTime();
    // Stores the time and saves the game data (cached, no database write).
    static void SaveLastGraveyardShovelTime(engine::DateTime time);

    // Adds one shovel per whole interval since the stored time, up to the maximum, and moves the stored time
    // on by those whole intervals (the part of an interval already run still counts). A count at or above
    // the maximum is never lowered. True when at least one whole interval had run.
    static bool CheckLoadGraveyardShovel(const HeroMainStatModel* stats = nullptr);
    // Whole minutes until the shovels are full, for the shovel-full notice: 0 while the count is at or
    // above the maximum or nothing refills.
    static int32_t GetShovelFullTimeInMinutes(const HeroMainStatModel* stats = nullptr);

    // The research's extra fraction of souls per soul cell (0 for a value that is not a number).
    static double GetSoulObtainBonus(const HeroMainStatModel* stats = nullptr);
    // A new floor of that level, generated (CastleGraveyardData::GenMap).
    static std::shared_ptr<CastleGraveyardData> GetNewGraveyardData(int32_t level);

    // "GraveyardEvent_" and the kind's member name: the category of the event's reward rows.
    static std::string GetGraveyardEventName(GraveyardEventType type);
};

namespace DBHelper {
// User-data entry: the local day of the graveyard's last daily reset.
inline constexpr const char* GRAVEYARD_ACTIVE_DAY = "graveyard_active";

// Stores today's local date.
void SetGraveyardActiveDay();
// The stored day; today minus 5 days when none is stored or it does not read back.
engine::DateTime GetGraveyardActiveDay();
// On a local date other than the stored one (earlier or later): stores today, empties the tools' ad
// counts, saves the game data and answers true.
bool CheckNewDayGraveyard();
}  // namespace DBHelper
