// Covers the quest-line widget's least form: the current row (the first one made current when the player
// has none) and the progress it reads, and the goal test the boss warning uses.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/screens/UIQuestQueue.h"

namespace {

std::shared_ptr<DBQuestQueue> questRow(int32_t index, const char* type, int32_t goal) {
    auto row = std::make_shared<DBQuestQueue>();
    row->id = 100 + index;
    row->index = index;
    row->quest_type = type;
    row->goal = goal;
    return row;
}

class UIQuestQueueTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        DBHelper::SaveConfigs(
            RecordList<DBQuestQueue>{questRow(1, "DefeatEnemy", 5), questRow(2, "TryNormal", 1)});
    }
    engine::Engine engine;
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(UIQuestQueueTest, TheWidgetShowsTheCurrentRowWithItsProgress) {
    gameData->data->quest_queue->current_quest_index = 2;
    gameData->data->quest_queue->current_progress = 3;
    auto* widget = engine::GameObject::create("UIQuestQueue")->addComponent<UIQuestQueue>();
    EXPECT_EQ(widget->CurrentQuestIndex(), 0) << "nothing read before it starts";
    engine.step(0.02);
    EXPECT_EQ(widget->CurrentQuestIndex(), 2);
    EXPECT_EQ(widget->current_progress, 3);
    EXPECT_TRUE(widget->IsGoalReached());

    gameData->data->quest_queue->current_progress = 0;
    widget->UpdateUI();
    EXPECT_FALSE(widget->IsGoalReached());

    gameData->data->quest_queue->current_quest_index = 3;  // past the last row: the line is finished
    widget->UpdateUI();
    EXPECT_EQ(widget->CurrentQuestIndex(), 0);
    EXPECT_FALSE(widget->IsGoalReached());
}

TEST_F(UIQuestQueueTest, WithoutACurrentIndexTheFirstRowBecomesCurrentUnsaved) {
    gameData->data->quest_queue.reset();
    const auto row = DBHelper::GetCurrentDBQuestQueue();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->index, 1);
    const auto& state = DBHelper::GetGameData()->data->quest_queue;
    ASSERT_TRUE(state);
    EXPECT_EQ(state->type, QuestQueueType::DefeatEnemy);
    EXPECT_EQ(state->current_quest_index, 1);
    EXPECT_EQ(state->current_progress, 0);
    EXPECT_EQ(state->quest_goal, 5);

    gameData->data->quest_queue->current_quest_index = 0;
    gameData->data->quest_queue->current_progress = 4;
    EXPECT_EQ(DBHelper::GetCurrentDBQuestQueue()->index, 1);
    EXPECT_EQ(DBHelper::GetGameData()->data->quest_queue->current_progress, 0);
}

}  // namespace
