// Covers the quest-line record operations the fight outcomes call: each acts only on its own kind, sets
// progress 1 once its target is met, never lowers it, and posts the quest-line update either way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/services/SentAnalytics.h"

namespace {

// Each test makes a guest's quest state or a bare row, calls one of the quest-line functions and
// compares what it leaves or returns. The record tests go through current(), which saves a one-row
// table and points the player's state at it, then read progress() and updates. The observer
// registered in SetUp counts updates for the whole test, so a test sets the counter to 0 right
// before the calls it measures. The description and loader tests pass rows straight to the
// functions and need no current quest.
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
        // The kind is written twice, as a name in the row here and as an enum in the player's
        // state below. The two must agree for the player to stand at this row, just as index 1
        // matches current_quest_index.
        row->quest_type = EnumToString(type);
        row->goal = 1;
        row->data = QuestQueueConfigData{};
        row->data->list_value = std::move(values);
        DBHelper::SaveConfigs(RecordList<DBQuestQueue>{row});
        gameData->data->quest_queue->type = type;
        gameData->data->quest_queue->current_quest_index = 1;
        // Because a failed test leaves the progress alone, a 1 left by an earlier case would
        // survive into a case that expects 0, such as chapter 1-1-4 after 1-1-3.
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
    // With 1-1-3 tried, a quest to try 1-1-3 is met and one for 1-1-4 is not. Clearing 1-1-2
    // counts because a later chapter has been tried, while 1-2-1 is still ahead. The last case has
    // only two values, names no full chapter and so stays at 0.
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
    // Best level 4 against a target of 4: reaching the level exactly is enough here.
    current(QuestQueueType::ClearBossRaid, {4});
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    EXPECT_EQ(progress(), 1);

    current(QuestQueueType::ClearBossRaid, {5});
    // 3 is planted by hand because neither outcome of the record writes it: a 0 or a 1 written by
    // mistake would show, whereas a start of 0 would hide a wrong reset.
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

    // This kind needs no list values. It looks at the player's highest score, so the same call
    // gives 0 before a score exists and 1 after a score of 10.
    current(QuestQueueType::TryTyrantDragon, {});
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    EXPECT_EQ(progress(), 0);
    gameData->data->CheckTyrantDragonHighestScore(10);
    QuestQueueUtils::RecordSetQuestQueueTryTyrantDragon();
    EXPECT_EQ(progress(), 1);
}

TEST_F(QuestQueueUtilsTest, TheAddingRecordSavesLogsItsScoreAndIgnoresOtherKinds) {
    current(QuestQueueType::DefeatEnemy, {});
    // Cleared after the setup, so that only events sent by the two calls below are counted.
    sentanalytics::Clear();
    updates = 0;
    QuestQueueUtils::RecordAddQuestQueue(QuestQueueType::DefeatEnemy, 2);
    // Were the kind not checked, the progress would read 7 instead of 2.
    QuestQueueUtils::RecordAddQuestQueue(QuestQueueType::SummonGear, 5);
    EXPECT_EQ(progress(), 2);
    EXPECT_EQ(updates, 1) << "another kind posts nothing";
    const auto events = sentanalytics::Events();
    int scores = 0;
    for (const sentanalytics::Event& event : events) {
        if (event.name != "quest_queue_add_score") continue;
        ++scores;
        EXPECT_EQ(sentanalytics::Param(event, "quest_id"), "1");
        EXPECT_EQ(sentanalytics::Param(event, "quest_type"), "DefeatEnemy");
        // score is the amount added and current_score the total after adding; both are 2 because
        // the progress started at 0.
        EXPECT_EQ(sentanalytics::Param(event, "score"), "2");
        EXPECT_EQ(sentanalytics::Param(event, "current_score"), "2");
    }
    EXPECT_EQ(scores, 1);
    // The save is delayed, so the engine is stepped in tenths of a second until half a second past
    // the write delay. Reopening the database earlier could miss the write.
    for (double t = 0; t < DBHelper::GetGameDataWriteDelay() + 0.5; t += 0.1)
        engine.step(0.1);
    openDatabase();
    EXPECT_EQ(DBHelper::GetGameData()->data->quest_queue->current_progress, 2) << "the record was saved";
}

TEST_F(QuestQueueUtilsTest, DescriptionsFollowTheRowsKindAndValues) {
    struct Case {
        const char* type;
        std::vector<int32_t> values;
        const char* expected;
    };
    // Progress 3 is shown against goal 1 as 3/1, not capped at the goal. A dungeon quest shows its
    // level instead of a count and drops it when the row has none. A kind without a text of its
    // own, known or not, falls back to its type name.
    const Case cases[] = {
        {"DefeatEnemy", {}, "Defeat enemy (3/1)"},
        {"EnhanceASPD", {}, "Enhance ASDP 3/1"},
        {"EnhanceHPReco", {}, "Enhance HP Recovery 3/1"},
        {"SummonGear", {}, "Summon Gear 3/1"},
        {"ClearGoldRush", {7}, "Clear Gold Rush 7"},
        {"ClearGoldRush", {}, "Clear Gold Rush"},
        {"MineTotalGraves", {}, "Mine Total Graves 3/1"},
        {"ResearchUpgrade", {}, "Research upgrade 3/1"},
        {"TryTyrantDragon", {}, "Try Tyrant Dragon"},
        {"EnhanceHeroLevel", {}, "EnhanceHeroLevel"},
        {"Nonsense", {}, "Nonsense"},
    };
    for (const Case& c : cases) {
        auto row = std::make_shared<DBQuestQueue>();
        row->index = 1;
        row->quest_type = c.type;
        row->goal = 1;
        // Without values the row gets no data at all, so these cases also cover a row whose data
        // is unset, not merely an empty list.
        if (!c.values.empty()) {
            row->data = QuestQueueConfigData{};
            row->data->list_value = c.values;
        }
        EXPECT_EQ(QuestQueueUtils::GetQuestQueueDesc(row, 3), c.expected) << c.type;
    }
    EXPECT_EQ(QuestQueueUtils::GetQuestQueueDesc(nullptr, 3), "");
}

TEST_F(QuestQueueUtilsTest, ARowOfAnUnknownTypeCountsAsNoneWithOneLogLine) {
    engine::log::Capture capture;
    auto row = std::make_shared<DBQuestQueue>();
    row->id = 1;
    row->index = 1;
    row->quest_type = "NonsenseQueueType";
    row->goal = 1;
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{row});
    // Dropping the state makes the next call build it anew from the saved row, which is where the
    // unknown name has to turn into None.
    gameData->data->quest_queue.reset();
    ASSERT_TRUE(DBHelper::GetCurrentDBQuestQueue());
    EXPECT_EQ(gameData->data->quest_queue->type, QuestQueueType::None);
    // For a row of no known kind the loader returns 0 even with no game data given.
    EXPECT_EQ(DBHelper::LoadCurrentProgressQuestQueue(row, nullptr), 0);
    updates = 0;
    QuestQueueUtils::RecordAddQuestQueue(QuestQueueType::DefeatEnemy, 1);
    EXPECT_EQ(gameData->data->quest_queue->current_progress, 0);
    EXPECT_EQ(updates, 0);
    // The same bad row has gone through more than one call by now, yet its name may be logged only
    // once.
    int lines = 0;
    for (const std::string& line : capture.lines())
        if (line.find("NonsenseQueueType") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(QuestQueueUtilsTest, TheLoaderReadsChaptersSummonsAndDungeonsStrictly) {
    gameData->data->SetTryNormalChapter(1, 1, 3);
    gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(1, 1, 3);
    gameData->data->SetDungeonBestLevel(GameMode::GoldRush, 4);
    gameData->data->SetSummonTotalPoint("Skill", 7);
    struct Case {
        const char* type;
        std::vector<int32_t> values;
        int32_t expected;
    };
    // The loader wants the player past the target: best level 4 completes level 3 but not level 4,
    // and standing at 1-1-3 clears 1-1-2 but not 1-1-3. The boss raid record above accepts an
    // equal level. Trying needs only the chapter itself. SummonSkill returns the stored total, 7,
    // even though the goal is 1.
    const Case cases[] = {
        {"TryNormal", {1, 1, 3}, 1},    {"TryNormal", {1, 1, 4}, 0}, {"ClearChapter", {1, 1, 2}, 1},
        {"ClearChapter", {1, 1, 3}, 0}, {"ClearChapter", {1, 1}, 0}, {"ClearGoldRush", {3}, 1},
        {"ClearGoldRush", {4}, 0},      {"ClearGoldRush", {}, 0},    {"SummonSkill", {}, 7},
        {"DefeatEnemy", {}, 0},
    };
    for (const Case& c : cases) {
        auto row = std::make_shared<DBQuestQueue>();
        row->quest_type = c.type;
        row->goal = 1;
        row->data = QuestQueueConfigData{};
        row->data->list_value = c.values;
        EXPECT_EQ(DBHelper::LoadCurrentProgressQuestQueue(row, gameData), c.expected)
            << c.type << " " << c.values.size();
    }
}

}  // namespace
