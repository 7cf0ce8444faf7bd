// Covers the progress records the rules feed: the quest line, the daily quests, the beginner challenge and
// the equipment-level achievement, each only behind its own gate.
#include <gtest/gtest.h>

#include "game/database/GameRulesFixture.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/ChallengeQuestRows.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/quests/QuestQueueUtils.h"

namespace {

// Each test sets the guest's state, feeds values to the record functions and reads the stored
// points back. The calls build on one another within a test, so their order matters: a closed gate
// is tried first, then opened, and later values show whether a record replaces, adds or keeps the
// highest. The quest line and the challenge replace, daily quests add, and the equipment
// achievement keeps the highest.
class QuestRecordsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
    }
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(QuestRecordsTest, TheQuestLineCountsOnlyItsCurrentKind) {
    gameData->data->quest_queue->type = QuestQueueType::EnhanceATK;
    gameData->data->quest_queue->current_progress = 1;
    QuestQueueUtils::RecordSetQuestQueue(QuestQueueType::EnhanceHP, 9);
    EXPECT_EQ(gameData->data->quest_queue->current_progress, 1);
    QuestQueueUtils::RecordSetQuestQueue(QuestQueueType::EnhanceATK, 4);
    EXPECT_EQ(gameData->data->quest_queue->current_progress, 4);
    QuestQueueUtils::RecordSetQuestQueue(QuestQueueType::EnhanceATK, 2);
    EXPECT_EQ(gameData->data->quest_queue->current_progress, 2) << "a value, not an increase";
}

TEST_F(QuestRecordsTest, DailyQuestsAndTheEquipmentAchievementCountOnceUnlocked) {
    // The feature is still locked, so neither of these two calls may leave a trace.
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 1);
    GameAchievementUltis::RecordLevelEquipment(5);
    EXPECT_EQ(gameData->data->GetDailyQuestPoint("WatchAds"), 0);
    EXPECT_EQ(gameData->data->GetGameAchievementPoint("EquipmentLevel"), 1) << "never counted reads 1";

    // This one feature opens both the daily quests and the equipment achievement.
    gameData->data->SetUnlockedFeature(GameFeature::DailyMission);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 1);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, 2);
    // The count stands at 1 + 2 = 3, so adding INT32_MAX would overflow; the sum stops at the
    // largest int instead.
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::WatchAds, INT32_MAX);
    EXPECT_EQ(gameData->data->GetDailyQuestPoint("WatchAds"), INT32_MAX) << "held within the int range";
    EXPECT_EQ(gameData->data->GetDailyQuestPoint("Login"), 0);

    GameAchievementUltis::RecordLevelEquipment(5);
    GameAchievementUltis::RecordLevelEquipment(3);
    EXPECT_EQ(gameData->data->GetGameAchievementPoint("EquipmentLevel"), 5) << "raised, never lowered";
}

TEST_F(QuestRecordsTest, TheBeginnerChallengeSetsItsQuestsOfTheKindWhileItRuns) {
    auto quest = [](int32_t id, const char* type, int32_t goal) {
        return challengerows::questRow(id, 1, type, goal);
    };
    DBHelper::SaveConfigs(RecordList<DBChallengePeriod>{
        quest(1, "ENHANCE_ATK", 5), quest(2, "ENHANCE_ATK", 10), quest(3, "ENHANCE_HP", 1)});
    // A reference into the player's own data, so the start times set through it are the ones the
    // record calls see.
    Challenge7Days& challenge = *gameData->data->challenge_7days;
    challenge.active_time = engine::DateTime(2024, 3, 5, 9, 0, 0, 0, engine::DateTimeKind::Local);

    Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType::ENHANCE_ATK, 6);
    EXPECT_FALSE(challenge.challenge_quest_point->contains("1")) << "locked";

    gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
    // One value goes to both ENHANCE_ATK quests: 6 reaches goal 5 and completes quest 1, but falls
    // short of 10, so quest 2 gets points and no completed entry. Quest 3 is of another kind and
    // gets neither.
    Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType::ENHANCE_ATK, 6);
    EXPECT_EQ(*challenge.challenge_quest_point->get("1"), 6);
    EXPECT_EQ(*challenge.challenge_quest_point->get("2"), 6);
    EXPECT_FALSE(challenge.challenge_quest_point->contains("3"));
    EXPECT_TRUE(*challenge.challenge_quest_completed->get("1"));
    EXPECT_FALSE(challenge.challenge_quest_completed->contains("2"));
    // The points follow the new value down to 2, below goal 5, while the completed mark stays.
    Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType::ENHANCE_ATK, 2);
    EXPECT_EQ(*challenge.challenge_quest_point->get("1"), 2);
    EXPECT_TRUE(*challenge.challenge_quest_completed->get("1")) << "never unmarked";

    // Day 8 is past the challenge.
    challenge.active_time = engine::DateTime(2024, 2, 27, 9, 0, 0, 0, engine::DateTimeKind::Local);
    // The start day counts as day 1 and 2024 is a leap year: 27 February is day 1, 29 February day
    // 3, 1 March day 4 and 5 March day 8.
    EXPECT_EQ(Challenge7DaysUtils::GetCurrentDayChallenge(), 8);
    Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType::ENHANCE_ATK, 9);
    // Still 2, not 9: the feature is unlocked, but the challenge has run out.
    EXPECT_EQ(*challenge.challenge_quest_point->get("1"), 2);
}

}  // namespace
