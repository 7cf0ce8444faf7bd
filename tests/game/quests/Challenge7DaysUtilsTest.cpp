// Covers the beginner-challenge records the fight outcomes call: the increment counts quests whose day has
// come, the chapter record completes the chapter quests lying before the current story chapter, and both
// wait behind the challenge's gate.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/server/MyTimeManager.h"

namespace {

std::shared_ptr<DBChallengePeriod> quest(int32_t id, int32_t day, const char* type, int32_t goal,
                                         std::vector<int32_t> values = {}) {
    auto row = std::make_shared<DBChallengePeriod>();
    row->id = id;
    row->quest_id = id;
    row->day = day;
    row->quest_type = type;
    row->quest_goal = goal;
    if (!values.empty()) {
        row->data = ChallengePeriodConfigData{};
        row->data->list_value = std::move(values);
    }
    return row;
}

class Challenge7DaysUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        DBHelper::SaveConfigs(RecordList<DBChallengePeriod>{
            quest(1, 1, "CLEAR_BOSS_RAID", 2), quest(2, 3, "CLEAR_BOSS_RAID", 1),
            quest(3, 1, "CLEAR_CHAPTER", 1, {1, 1, 2}), quest(4, 1, "CLEAR_CHAPTER", 1, {1, 1, 5}),
            quest(5, 1, "CLEAR_GOLD_RUSH", 1)});
    }
    Challenge7Days& challenge() { return *gameData->data->challenge_7days; }
    bool completed(const char* uid) {
        const bool* done = challenge().challenge_quest_completed->get(uid);
        return done != nullptr && *done;
    }
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(Challenge7DaysUtilsTest, RecordsWaitForTheChallengeToBeUnlocked) {
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    EXPECT_EQ(challenge().GetChallengeQuestPoint("1"), 0);
}

TEST_F(Challenge7DaysUtilsTest, AnIncrementCountsTheQuestsOfTheKindWhoseDayHasCome) {
    gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
    challenge().active_time = MyTimeManager::GetTimeNow().second;
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    EXPECT_EQ(challenge().GetChallengeQuestPoint("1"), 1);
    EXPECT_FALSE(completed("1"));
    EXPECT_EQ(challenge().GetChallengeQuestPoint("2"), 0) << "day 3 has not come";
    EXPECT_EQ(challenge().GetChallengeQuestPoint("5"), 0);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    EXPECT_EQ(challenge().GetChallengeQuestPoint("1"), 2);
    EXPECT_TRUE(completed("1"));
}

TEST_F(Challenge7DaysUtilsTest, TheChapterRecordCompletesChaptersBeforeTheCurrentOne) {
    gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
    challenge().active_time = MyTimeManager::GetTimeNow().second;
    gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(1, 1, 3);
    Challenge7DaysUtils::RecordClearChapterChallenge();
    EXPECT_TRUE(completed("3"));
    EXPECT_EQ(challenge().GetChallengeQuestPoint("3"), 1);
    EXPECT_FALSE(completed("4"));
    EXPECT_EQ(challenge().GetChallengeQuestPoint("4"), 0);
}

}  // namespace
