// Progress of the seven-day beginner challenge, recorded by the actions that count for it.
#pragma once

#include <cstdint>

#include "game/database/models/ChallengeQuestType.h"

class Challenge7DaysUtils {
public:
    // The challenge day: whole days from the date of the challenge's start to today, plus 1; 0 without
    // game data.
    static int32_t GetCurrentDayChallenge();

    // With the beginner challenge unlocked and not over (day 8 on): sets the points of every configured
    // challenge quest of `type` to `value`, marks those whose goal it reaches completed (never unmarking),
    // posts EVENT_UPDATE_BEGINNER_CHALLENGE and re-caches the game data. Otherwise nothing.
    static void RecordChallengeQuest(ChallengeQuestType type, int32_t value);
};
