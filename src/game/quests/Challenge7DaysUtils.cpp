// Recording beginner-challenge progress over the challenge's quest list, its notice and its reports.
#include "game/quests/Challenge7DaysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysCalls.h"
#include "game/quests/Challenge7DaysHelper.h"
#include "game/quests/Challenge7DaysManager.h"
#include "game/server/MyTimeManager.h"
#include "game/services/TkGameLog.h"

// Both times are cut to their dates before subtracting, so the day changes at midnight and not 24
// hours after the start. A start at 23:50 on the 1st and a clock at 00:10 on the 2nd give 1 + 1 =
// day 2.
int32_t Challenge7DaysUtils::GetCurrentDayChallenge() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return 0;
    const engine::DateTime today = MyTimeManager::GetTimeNow().second.Date();
    const engine::DateTime start = gameData->data->challenge_7days->active_time.Date();
    return static_cast<int32_t>(std::floor((today - start).TotalDays())) + 1;
}

// With a world the result is the manager's shared list. Without one it is a private copy that the
// caller may change without effect elsewhere. Callers must test for null, which means that no list
// was found.
std::shared_ptr<std::vector<Challenge7DaysModel>> Challenge7DaysUtils::Quests() {
    if (engine::World::current() != nullptr)
        return Challenge7DaysManager::getInstance()->GetList7DaysChallengeModel();
    const auto config = DBHelper::GetList7DaysChallengeConfig();
    return config ? std::make_shared<std::vector<Challenge7DaysModel>>(config->listModel) : nullptr;
}

namespace {

// Key of the player's stored integer that is nonzero once the end report was sent. Changing the
// text would make players who have already reported send it again.
constexpr const char* kEndReported = "track_challenge7_end";

// Both ends count: day 1 is the start date itself and day 7 the last. The 0 that stands for
// missing game data is refused as well.
bool running(int32_t day) {
    return day >= 1 && day <= 7;
}

// The game data behind the records' gate: the feature unlocked and the challenge running; null otherwise.
// A clock behind the start gives day 0 or less: not running, nothing counted.
std::shared_ptr<DBGameData> gatedRecord(std::shared_ptr<DBGameData> gameData) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return nullptr;
    // The day comes from the stored game data even when the caller passes its own record, which
    // serves only for the points.
    if (!running(Challenge7DaysUtils::GetCurrentDayChallenge())) return nullptr;
    // Callers dereference data and challenge_7days without another test and rely on this line.
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return nullptr;
    return gameData;
}

// Runs after every record that passed the gate, even when no quest matched. The button and the
// listeners are told before the save. With `save` false, saving is left to the caller.
void afterRecord(const std::shared_ptr<DBGameData>& gameData, bool save) {
    Challenge7DaysCalls::RefreshesHomeButton.callIfAny();
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_BEGINNER_CHALLENGE);
    if (save) DBHelper::SaveGameData(gameData, false);
}

// A missing map and a missing key both read as false.
bool flag(const TextKeyMap<bool>& map, const std::string& key) {
    if (!map) return false;
    const bool* value = map->get(key);
    return value != nullptr && *value;
}

// The record must have passed gatedRecord, since its challenge is dereferenced untested.
void addPoints(DBGameData& gameData, ChallengeQuestType type, int32_t points) {
    Challenge7Days& challenge = *gameData.data->challenge_7days;
    const int32_t day = Challenge7DaysUtils::GetCurrentDayChallenge();
    const auto quests = Challenge7DaysUtils::Quests();
    if (!quests) return;
    for (const Challenge7DaysModel& quest : *quests) {
        // Quests of a later day gain nothing: on day 3 a quest of day 5 is skipped, while one of
        // day 1 still counts.
        if (quest.quest_type != type || quest.day > day || !quest.c_uid) continue;
        const std::string& uid = *quest.c_uid;
        // The sum is formed in 64 bits and then clamped, because adding two int32 values could
        // overflow. With 2147483000 points held, adding 1000 stops at 2147483647.
        const int64_t sum = static_cast<int64_t>(challenge.GetChallengeQuestPoint(uid)) + points;
        const auto held = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                   std::numeric_limits<int32_t>::max()));
        // The points are not cut at the goal: 8 held plus 5 against a goal of 10 stores 13 and
        // marks the quest completed. Nothing here sets the mark back to false, even when negative
        // points lower the sum.
        if (held >= quest.quest_goal) challenge.SetChallengeQuestCompleted(uid, true);
        challenge.SetChallengePoint(uid, held);
    }
}

// The printed copy depends on SimpleLog being enabled, while the event itself is sent either way.
void logReport(const char* name, const AnalyticsParams& report, bool print = true) {
    if (print && SimpleLog::Enabled()) {
        OrderedJson printed = OrderedJson::object();
        for (const auto& [key, value] : report)
            printed[key] = value;
        SimpleLog::LogObject(printed);
    }
    TkGameLog::FirebaseLogEvent(name, report);
}

}  // namespace

// The value replaces the points instead of adding to them. Recording 3 and then 2 against a goal
// of 3 leaves 2 points and the quest still completed.
void Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType type, int32_t value) {
    const auto gameData = gatedRecord(DBHelper::GetGameData());
    if (!gameData) return;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    if (const auto quests = Quests()) {
        for (const Challenge7DaysModel& quest : *quests) {
            if (quest.quest_type != type || !quest.c_uid) continue;
            if (value >= quest.quest_goal) challenge.SetChallengeQuestCompleted(*quest.c_uid, true);
            challenge.SetChallengePoint(*quest.c_uid, value);
        }
    }
    afterRecord(gameData, true);
}

// The day number itself becomes the points, so a login quest with goal 3 completes on a call with
// day 3 or higher.
void Challenge7DaysUtils::RecordLoginChallenge(int32_t day) {
    RecordChallengeQuest(ChallengeQuestType::LOGIN, day);
}

void Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType type, int32_t points) {
    const auto gameData = gatedRecord(DBHelper::GetGameData());
    if (!gameData) return;
    addPoints(*gameData, type, points);
    afterRecord(gameData, true);
}

void Challenge7DaysUtils::RecordAddChallengeQuest(const std::shared_ptr<DBGameData>& gameData,
                                                  ChallengeQuestType type, int32_t points) {
    // The gate's result serves only as a test here. The points go into the caller's record, which
    // the caller has to save.
    if (!gatedRecord(gameData)) return;
    addPoints(*gameData, type, points);
    afterRecord(gameData, false);
}

// Reads the player's story progress instead of counting an event, so a chapter cleared before the
// quest's day came is still credited by a later call.
void Challenge7DaysUtils::RecordClearChapterChallenge() {
    const auto gameData = gatedRecord(DBHelper::GetGameData());
    if (!gameData) return;
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    const int32_t day = GetCurrentDayChallenge();
    if (const auto quests = Quests()) {
        for (const Challenge7DaysModel& quest : *quests) {
            if (quest.quest_type != ChallengeQuestType::CLEAR_CHAPTER || quest.day > day || !quest.c_uid)
                continue;
            const std::string& uid = *quest.c_uid;
            if (flag(challenge.challenge_quest_completed, uid)) continue;
            // This test must come before the three values are read, because a chapter quest with a
            // short list stays in the quest list.
            if (!quest.list_value || quest.list_value->size() < 3) continue;
            const std::vector<int32_t>& values = *quest.list_value;
            if (!GameUtils::IsClearStoryModeChapter(values[0], values[1], values[2])) continue;
            challenge.SetChallengePoint(uid, 1);
            challenge.SetChallengeQuestCompleted(uid, true);
        }
    }
    afterRecord(gameData, true);
}

// There is no test for days 1 to 7 here, so a reward left unclaimed still raises the notice after
// the challenge has ended. Chests are looked at first, and the first hit ends the search.
bool Challenge7DaysUtils::ShowChallengeNoti() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->challenge_7days) return false;
    const Challenge7Days& challenge = *gameData->data->challenge_7days;
    if (const auto chests = DBHelper::GetList7DaysChallengeRewardConfig()) {
        for (const Challenge7DaysRewardModel& chest : chests->listReward)
            if (chest.token <= challenge.challenge_token && !DBHelper::IsChallengeRewardClaim(chest.index))
                return true;
    }
    const int32_t day = GetCurrentDayChallenge();
    if (const auto quests = Quests()) {
        for (const Challenge7DaysModel& quest : *quests) {
            if (quest.day > day || !quest.c_uid) continue;
            // The points decide, not the completed mark. Points equal to the goal are enough.
            if (challenge.GetChallengeQuestPoint(*quest.c_uid) >= quest.quest_goal &&
                !flag(challenge.challenge_quest_claimed, *quest.c_uid))
                return true;
        }
    }
    return false;
}

void Challenge7DaysUtils::ActiveChallenge() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    // An existing record is kept, so a second call moves the start to now, making today day 1
    // again, but leaves points and claims as they were.
    if (!gameData->data->challenge_7days)
        gameData->data->challenge_7days = std::make_shared<Challenge7Days>();
    gameData->data->challenge_7days->active_time = MyTimeManager::GetTimeNow().second;
    DBHelper::SaveGameData(gameData, false);
    TkGameLog::FirebaseLogEvent("challenge7_start", AnalyticsParams{});
}

void Challenge7DaysUtils::CheckChallengeEnd() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BeginnerChallenge)) return;
    // Passing this test means day 8 or later. Without game data the day is 0, so the method
    // returns here and sends no empty report.
    if (!DBHelper::IsEndChallenge7Days(GetCurrentDayChallenge())) return;
    if (UserData::GetDataInt(kEndReported, 0) != 0) return;
    const auto gameData = DBHelper::GetGameData();
    AnalyticsParams report;
    const auto quests = Quests();
    // Goes over the enum's names and not over the quests, so a kind without quests is reported
    // too, as "0|0". A kind with one quest claimed and two completed gives "1|2".
    for (const auto& entry : EnumNames<ChallengeQuestType>::entries) {
        int32_t claimed = 0;
        int32_t completed = 0;
        if (quests)
            for (const Challenge7DaysModel& quest : *quests) {
                if (quest.quest_type != entry.value || !quest.c_uid) continue;
                if (DBHelper::IsChallengeQuestClaim(gameData, *quest.c_uid)) ++claimed;
                if (DBHelper::IsChallengeQuestComplete(gameData, *quest.c_uid)) ++completed;
            }
        report.set(std::string(entry.name), std::to_string(claimed) + "|" + std::to_string(completed));
    }
    // One digit per chest in list order: three chests with the first and last claimed give
    // "1|0|1". chest_complete keeps the index of the last chest in that order that passes the
    // test, or "0" when none does.
    std::string chestClaimed;
    std::string chestComplete = "0";
    if (const auto chests = DBHelper::GetList7DaysChallengeRewardConfig()) {
        for (const Challenge7DaysRewardModel& chest : chests->listReward) {
            if (!chestClaimed.empty()) chestClaimed += "|";
            chestClaimed += DBHelper::IsChallengeRewardClaim(chest.index) ? "1" : "0";
            if (DBHelper::IsChalllengeRewardComplete(chest)) chestComplete = std::to_string(chest.index);
        }
    }
    report.set("chest_claimed", chestClaimed);
    report.set("chest_complete", chestComplete);
    logReport("challenge7_end", report);
    // Set only after the report went out, so a run that stops in between sends it again later
    // instead of losing it.
    UserData::SetDataInt(kEndReported, 1);
}

// The counts are list entries with this id, so an id listed once gives 0 or 1. current_score is
// whatever is stored at the moment of the call, so it includes add_score only if the points were
// added before.
void Challenge7DaysUtils::LogTrackAddScore(const std::string& uid, int32_t add_score) {
    const auto config = DBHelper::GetList7DaysChallengeConfig();
    int32_t claimed = 0;
    int32_t completed = 0;
    if (config)
        for (const Challenge7DaysModel& quest : config->listModel) {
            // A quest without an id never equals `uid` and is passed over.
            if (quest.c_uid != uid) continue;
            if (DBHelper::IsChallengeQuestClaim(uid)) ++claimed;
            if (DBHelper::IsChallengeQuestComplete(uid)) ++completed;
        }
    logReport("challenge7_add_score",
              AnalyticsParams{{"c_uid", uid},
                              {"current_day", std::to_string(GetCurrentDayChallenge())},
                              {"score", std::to_string(add_score)},
                              {"current_score", std::to_string(DBHelper::GetChallengeQuestPoint(uid))},
                              {"level_claimed", std::to_string(claimed)},
                              {"level_completed", std::to_string(completed)}});
}

// Sends one event per map entry, and nothing for a null or empty map.
void Challenge7DaysUtils::LogTrackAddScore(
    const std::shared_ptr<Challenge7DaysConfig>& challengeConfig,
    const std::shared_ptr<OrderedMap<std::string, int32_t>>& questAndScore) {
    if (!challengeConfig || !questAndScore || questAndScore->empty()) return;
    for (const auto& [uid, score] : *questAndScore)
        LogTrackAddScore(uid, score);
}

// "day" is the quest's own day and "current_day" the day of the claim, so a quest of day 2 claimed
// on day 5 shows both. A missing id is sent as empty text.
void Challenge7DaysUtils::LogClaimQuest(const Challenge7DaysModel& quest) {
    logReport("challenge7_claim_quest",
              AnalyticsParams{{"quest_id", quest.c_uid.value_or("")},
                              {"day", std::to_string(quest.day)},
                              {"quest_type", EnumToString(quest.quest_type)},
                              {"quest_goal", std::to_string(quest.quest_goal)},
                              {"current_day", std::to_string(GetCurrentDayChallenge())}});
}

void Challenge7DaysUtils::LogClaimChest(const Challenge7DaysRewardModel& chest) {
    logReport("challenge7_claim_chest",
              AnalyticsParams{{"chest_id", chest.c_uid.value_or("")},
                              {"current_day", std::to_string(GetCurrentDayChallenge())}});
}
