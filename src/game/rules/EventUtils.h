// Event-stage rules over the player's counters: the difficulty chosen on an event's card, the day's attempts
// and refills, the shard runs, the event's open window, the rewards its difficulties can drop, its stage
// achievements, and the reset of all of them on a new local date.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/RecordList.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/SideModeTables.h"

enum class EventDifficult : int32_t { Easy = 0, Normal = 1, Hard = 2, NightMare = 3 };

class EventUtils {
public:
    // The user-data key of the date of the last daily reset.
    static constexpr const char* kDailyTimeKey = "event_daily_time";
    // The difficulties a stage achievement can belong to.
    static constexpr int32_t kDifficulties = 4;

    // The localised short text whose name code is the difficulty's member name in lower case.
    static std::string GetDifficultString(EventDifficult difficulty);

    // ---- counters, in the player's user data, each keyed by the event's name code ----
    // The difficulty last chosen on the card ("event_diff_" + code), 0 when unset.
    static void SetEventDiff(const std::string& nameCode, int32_t eventDifficult);
    static int32_t GetEventDiff(const std::string& nameCode);
    // Attempts and refills used today ("event_attempt_" / "event_recharge_" + code); 0 when unset. Storing
    // 0 removes the key.
    static int32_t GetAttemp(const std::string& nameCode);
    static void SetAttemp(const std::string& nameCode, int32_t value);
    static int32_t GetRecharge(const std::string& nameCode);
    static void SetRecharge(const std::string& nameCode, int32_t value);
    // Shard runs done ("event_sr_" + code); 0 when unset; 0 is stored as 0.
    static int32_t GetShardRun(const std::string& nameCode);
    static void SetShardRun(const std::string& nameCode, int32_t value);

    // ---- the window ----
    // The event's window at the local now (DBEvent::GetWindow): the running one, or the next.
    static EventWindow GetEventAvailable(const DBEvent& dbEvent);
    // Sorting order: running events first, then the earlier window start.
    static bool CompareEvent(const DBEvent& eventA, const DBEvent& eventB);
    // The event's code has no row in the event list any more, or its window is not running.
    static bool IsExpiredEvent(const DBEvent& dbEvent);

    // ---- rewards and stage achievements ----
    // One item of each name the difficulties 0 to `eventDifficult` list in `prewards` (names separated by
    // ","); empty entries and names that are no reward add nothing.
    static std::shared_ptr<OfferData> GetEventPossibleReward(const DBEvent& dbEvent, int32_t eventDifficult);
    // The achievements of type "World" + worldId whose achieveId holds "World" + worldId + "." + the
    // difficulty, in table order.
    static RecordList<DBAchievement> GetEventAchievements(const DBEvent& dbEvent, int32_t eventDifficult);
    // For each difficulty 0 to 3, the rows counting that difficulty's rooms-completed key whose comparison
    // holds for the counter and that are not completed, in table order.
    static RecordList<DBAchievement> CheckEventAchievementSuccess(const DBEvent& dbEvent);

    // ---- the daily reset ----
    // When the stored reset date is not today's local date (also a later one, or a text that does not read
    // as a date), resets every event and stores today; then writes the game data to the file at once.
    static void CheckResetEvent();
    // Clears the day's attempts and refills and sets the shard runs to 0; an event whose window is closed
    // also loses its stage progress and stage-achievement marks.
    static void ResetEvent(const DBEvent& dbEvent);
    // Removes the four rooms-completed counters of the event's world and the completed marks of the
    // achievements that count them.
    static void ClearAchivement(const DBEvent& dbEvent);
    // Today's local date as the stored text (midnight, "yyyy-MM-dd HH:mm:ss").
    static std::string TodayText();
};
