// The beginner 7-day challenge's rules: the records other features call, the notice, the start and end
// reports. Records count only while the feature is unlocked and the challenge runs (days 1 to 7).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/models/ChallengeQuestType.h"
#include "game/database/records/Challenge7DaysConfig.h"

struct DBGameData;

class Challenge7DaysUtils {
public:
    // The challenge day: whole days from the date of the challenge's start to today, plus 1 (0 or less
    // while the clock is behind the start); 0 without game data.
    static int32_t GetCurrentDayChallenge();
    // The rules' quest list (the manager's, kept for the app run; built afresh without an engine world).
    static std::shared_ptr<std::vector<Challenge7DaysModel>> Quests();
    // Something can be claimed: a chest whose goal the points reach, unclaimed; else a quest whose day has
    // come with points at its goal, unclaimed. False while the feature is locked.
    static bool ShowChallengeNoti();

    // Sets the points of every quest of `type` to `value` whatever its day, marking those whose goal it
    // reaches completed (never unmarking); refreshes the home button, posts EVENT_UPDATE_BEGINNER_CHALLENGE
    // and re-caches the game data.
    static void RecordChallengeQuest(ChallengeQuestType type, int32_t value);
    static void RecordLoginChallenge(int32_t day);
    // Adds `points` to every quest of `type` whose day has come (held within the int range), marking those
    // that reach their goal completed; then as RecordChallengeQuest.
    static void RecordAddChallengeQuest(ChallengeQuestType type, int32_t points);
    // The same into the given record, without saving it.
    static void RecordAddChallengeQuest(const std::shared_ptr<DBGameData>& gameData, ChallengeQuestType type,
                                        int32_t points);
    // Every chapter quest whose day has come and that is not completed gets 1 point and is completed once
    // its chapter (list_value 0..2) lies before the player's current story chapter.
    static void RecordClearChapterChallenge();
    // No quest kind counts talents or worlds: these change nothing.
    static void RecordTalentUpgrade() {}
    static void RecordCompleteWorld(int32_t /*world*/) {}
    static void CheckRecordCompleteWorld() {}
    static void ReGetReachLevel() {}

    // Starts the clock now, saves and sends "challenge7_start".
    static void ActiveChallenge();
    // Once per player, after the challenge has ended: "challenge7_end" with the claimed and completed
    // counts of each kind, the chests claimed and the last chest the points passed.
    static void CheckChallengeEnd();
    // "challenge7_add_score" of one quest, or of each quest in the map.
    static void LogTrackAddScore(const std::string& uid, int32_t add_score);
    static void LogTrackAddScore(const std::shared_ptr<Challenge7DaysConfig>& challengeConfig,
                                 const std::shared_ptr<OrderedMap<std::string, int32_t>>& questAndScore);
    // "challenge7_claim_quest" and "challenge7_claim_chest".
    static void LogClaimQuest(const Challenge7DaysModel& quest);
    static void LogClaimChest(const Challenge7DaysRewardModel& chest);
};
