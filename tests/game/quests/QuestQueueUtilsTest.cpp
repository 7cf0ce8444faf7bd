// Covers the quest-line record operations the fight outcomes call: each acts only on its own kind, sets
// progress 1 once its target is met, never lowers it, and posts the quest-line update either way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/QuestQueueUtils.h"

namespace {

class QuestQueueUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE, [this](const auto*) { ++updates; });
    }
    // Makes a row of the kind with these values the current quest, at progress 0.
    void current(QuestQueueType type, std::vector<int32_t> values) {
        auto row = std::make_shared<DBQuestQueue>();
        row->id = 1;
        row->index = 1;
        row->quest_type = EnumToString(type);
        row->goal = 1;
        row->data = QuestQueueConfigData{};
        row->data->list_value = std::move(values);
        DBHelper::SaveConfigs(RecordList<DBQuestQueue>{row});
        gameData->data->quest_queue->type = type;
        gameData->data->quest_queue->current_quest_index = 1;
        gameData->data->quest_queue->current_progress = 0;
    }
    int32_t progress() const { return gameData->data->quest_queue->current_progress; }

    engine::Engine engine;
    std::shared_ptr<DBGameData> gameData;
    int updates = 0;
};

TEST_F(QuestQueueUtilsTest, TheTriedAndClearedChapterQuestsTestTheTriedChapter) {
    gameData->data->SetTryNormalChapter(1, 1, 3);
    struct Case {
        QuestQueueType type;
        void (*record)();
        std::vector<int32_t> chapter;
        int32_t expected;
    };
    const Case cases[] = {
        {QuestQueueType::TryNormal, &QuestQueueUtils::RecordSetQuestQueueTryNormal, {1, 1, 3}, 1},
        {QuestQueueType::TryNormal, &QuestQueueUtils::RecordSetQuestQueueTryNormal, {1, 1, 4}, 0},
        {QuestQueueType::ClearChapter, &QuestQueueUtils::RecordSetQuestQueueClearNormal, {1, 1, 2}, 1},
        {QuestQueueType::ClearChapter, &QuestQueueUtils::RecordSetQuestQueueClearNormal, {1, 2, 1}, 0},
        {QuestQueueType::TryNormal, &QuestQueueUtils::RecordSetQuestQueueTryNormal, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        current(c.type, c.chapter);
        updates = 0;
        c.record();
        EXPECT_EQ(progress(), c.expected) << EnumToString(c.type) << " " << c.chapter.size();
        EXPECT_EQ(updates, 1);
    }
}

TEST_F(QuestQueueUtilsTest, DungeonQuestsHoldAtTheBestLevelAndOtherKindsAreLeftAlone) {
    gameData->data->SetDungeonBestLevel(GameMode::BossRaid, 4);
    current(QuestQueueType::ClearBossRaid, {4});
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    EXPECT_EQ(progress(), 1);

    current(QuestQueueType::ClearBossRaid, {5});
    gameData->data->quest_queue->current_progress = 3;
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    EXPECT_EQ(progress(), 3) << "a failed test never lowers the progress";

    current(QuestQueueType::ClearGoldRush, {1});
    updates = 0;
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(updates, 0) << "another kind posts nothing";
    QuestQueueUtils::RecordSetQuestQueueClearGoldRush();
    EXPECT_EQ(progress(), 1) << "best level 1 reaches level 1";

    current(QuestQueueType::TryTyrantDragon, {});
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    EXPECT_EQ(progress(), 0);
    gameData->data->CheckTyrantDragonHighestScore(10);
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    EXPECT_EQ(progress(), 1);
}

}  // namespace
