// Counting towards the season event's quests while the event runs.
#pragma once

#include <cstdint>

#include "game/database/records/SeasonEventQuestType.h"

class SeasonEventUtils {
public:
    // While the season event is available: adds `add_point` to the kind's progress (held within the int
    // range), saves the game data (not forced) and logs the added score. Otherwise nothing.
    static void RecordAddQuestScore(SeasonEventQuestType quest_type, int32_t add_point);
    // `count` chests opened (bought, or claimed for an ad): the OpenChest quest's progress.
    static void RecordOpenChest(int32_t count) {
        RecordAddQuestScore(SeasonEventQuestType::OpenChest, count);
    }
    // While the season event is available and the player's record exists: marks the login day and saves the
    // game data (not forced).
    static void RecordLoginSeasonEvent(int32_t day);
    // "season_event_add_score" with the event's name, the kind, the event day, the points added and the
    // kind's progress now; the same pairs go to the test-mode log.
    static void LogTrackAddScore(SeasonEventQuestType quest_type, int32_t add_score);
};
