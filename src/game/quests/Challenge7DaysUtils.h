// Progress of the seven-day beginner challenge, recorded by the actions that count for it.
#pragma once

#include <cstdint>

#include "game/database/models/ChallengeQuestType.h"

class Challenge7DaysUtils {
public:
    // The challenge day: whole days from the date of the challenge's start to today, plus 1; 0 without
    // game data.
    static int32_t GetCurrentDayChallenge();
    // A completed challenge quest is not claimed yet; false without game data.
    static bool ShowChallengeNoti();

    // With the beginner challenge unlocked and not over (day 8 on): sets the points of every configured
    // challenge quest of `type` to `value`, marks those whose goal it reaches completed (never unmarking),
    // posts EVENT_UPDATE_BEGINNER_CHALLENGE and re-caches the game data. Otherwise nothing.
    static void RecordChallengeQuest(ChallengeQuestType type, int32_t value);
    // Behind the same gate: adds `points` to every challenge quest of `type` whose day has come (held
    // within the int range), marking those that reach their goal completed; then as RecordChallengeQuest.
    static void RecordAddChallengeQuest(ChallengeQuestType type, int32_t points);
    // Behind the same gate: every chapter quest whose day has come and that is not completed gets 1 point
    // and is completed once its chapter (list_value 0..2) lies before the player's current story chapter.
    static void RecordClearChapterChallenge();
};
