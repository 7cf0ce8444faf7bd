// Covers the quest-line widget on the home fight over a real save file: the first quest of a new player,
// enemy kills counted only while their quest is current, the claim that moves the line on (a next quest
// already complete logs its completion and unlocks what its index opens), the button of an incomplete
// quest, the last claim that finishes the line for good, the dungeon quest re-read at each story spawn, a
// count past its goal shown as the goal reached, a chapter's name kept whole, and a screenshot of the
// widget over the fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/QuestTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/screens/quests/UIQuestQueue.h"
#include "game/services/SentAnalytics.h"

namespace {

// Drives the quest widget through a loaded home scene and compares what it shows with the saved
// quest record, the ruby balance and the events sent. A test first saves its quest rows, then
// makes one current or leaves that to the scene load, and loads the scene last, because the widget
// takes its quest from the rows and record already there. The claims go through the button's own
// handler, so one call covers the reward, the move to the next row and the redraw. Game data is
// one shared state that widget, fight and checks work on, so a change made directly in it needs a
// redraw before the text can follow.
ItemRewardDataConfig uiQuestQueueReward(const char* type, int32_t amount) {
    ItemRewardDataConfig reward;
    reward.item_type = type;
    reward.name_code = "";
    reward.amount = amount;
    return reward;
}

// Index and id differ on purpose (row 2 has id 102), so a lookup that mixes them up finds nothing.
// The reward grows with the index as well: quest 1 pays 10 rubies and quest 2 pays 20, which tells
// from the balance which row was paid.
std::shared_ptr<DBQuestQueue> uiQuestQueueRow(int32_t index, const char* type, int32_t goal,
                                              std::vector<int32_t> values = {}) {
    auto row = std::make_shared<DBQuestQueue>();
    row->id = 100 + index;
    row->index = index;
    row->quest_type = type;
    row->goal = goal;
    row->reward = std::vector<ItemRewardDataConfig>{uiQuestQueueReward("ruby", 10 * index)};
    // Without values the row keeps `data` unset, which is not the same as data holding an empty
    // list. Quest kinds that name a level or chapter pass their numbers here, such as {5} for a
    // boss raid level.
    if (!values.empty()) {
        row->data = QuestQueueConfigData{};
        row->data->list_value = std::move(values);
    }
    return row;
}

class UIQuestQueueTest : public hometest::HomeSceneFixture {
protected:
    // Looked up again at each call, so it follows the scene that is live now. It is null before a
    // home scene exists, so the tests assert on it before they use it.
    UIQuestQueue* widget() const {
        SceneHome* home = SceneHome::Instance();
        return home != nullptr ? home->uiQuestQueue.get() : nullptr;
    }
    // The row of `index` is current, with its progress from the present state, on disk.
    void startAt(int32_t index) {
        gameData->data->SetNewQuestQueue(index);
        DBHelper::SaveGameData(gameData, true);
    }
    // Dereferences the quest record without a check, so it may be called only once a quest has
    // been set by startAt or by the scene load. The data is fetched anew at each call, so no
    // reference is kept across a reload.
    static QuestQueueData& state() { return *DBHelper::GetGameData()->data->quest_queue; }
    static double ruby() { return DBHelper::GetGameData()->ruby; }
    // The "quest_done" events sent, by quest number.
    static std::vector<std::string> done() {
        // Numbers are kept in the order of sending and repeats are not merged, so comparing with
        // {"1"} also proves that the completion was logged exactly once.
        std::vector<std::string> numbers;
        for (const sentanalytics::Event& event : sentanalytics::Events())
            if (event.name == "quest_done") numbers.push_back(sentanalytics::Param(event, "quest_number"));
        return numbers;
    }
};

// Follows two quests. Quest 1 needs 3 kills and pays 10 rubies; quest 2 needs attack level 1,
// which a new player has, so it is complete the moment it becomes current. Quest 3 is there so
// that the line does not end.
TEST_F(UIQuestQueueTest, StoryKillsCountWhileTheirQuestIsCurrentAndTheClaimMovesToAQuestCompleteAtOnce) {
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{uiQuestQueueRow(1, "DefeatEnemy", 3),
                                                   uiQuestQueueRow(2, "EnhanceATK", 1),
                                                   uiQuestQueueRow(3, "SummonPet", 5)});
    // Ties the shop to quest index 2: it has to be locked while quest 1 is current and open once
    // the claim has moved the index to 2.
    gamerules::writeConfig({{"Shop_unlock_by_quest_queue", "2"}});
    // With the quest record removed, the scene load itself has to start the line at quest 1. This
    // is why startAt is not called here.
    gameData->data->quest_queue.reset();
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = widget();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->CurrentQuestIndex(), 1) << "a new player starts the line";
    EXPECT_EQ(state().current_progress, 0);
    EXPECT_EQ(quests->txtDesc->text(), "Defeat enemy (0/3)");

    // The wait ends at 3 or more kills and the check after it demands exactly 3, so one kill
    // counted twice or a count running past the goal fails the test.
    ASSERT_TRUE(killUntil([&] { return state().current_progress >= 3; }));
    EXPECT_EQ(state().current_progress, 3);
    EXPECT_TRUE(quests->objNoti->activeSelf());
    EXPECT_TRUE(quests->objComplete->activeSelf());
    EXPECT_EQ(done(), std::vector<std::string>{"1"});

    // Drops the completion of quest 1 from the log. Without this, the check after the claim would
    // see {"1", "2"} and could not tell what the claim itself sent.
    sentanalytics::Clear();
    const double before = ruby();
    EXPECT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Shop));
    quests->OnClickClaim();
    EXPECT_EQ(ruby(), before + 10);
    EXPECT_EQ(quests->CurrentQuestIndex(), 2);
    EXPECT_EQ(state().type, QuestQueueType::EnhanceATK);
    EXPECT_EQ(state().current_progress, 1) << "an attack never upgraded is level 1";
    EXPECT_EQ(quests->txtDesc->text(), "Enhance ATK 1/1");
    EXPECT_TRUE(quests->objNoti->activeSelf()) << "the new quest is complete at once";
    EXPECT_EQ(done(), std::vector<std::string>{"2"});
    EXPECT_TRUE(sentanalytics::Logged("quest_claim"));
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Shop)) << "the claim's unlock check ran";

    // Kills no longer count: the current quest is of another kind.
    const int32_t kills = static_cast<int32_t>(controller->listAliveEnemy.size());
    // The condition is never true, so the fight runs for the whole 2.0 limit and the result is not
    // needed. The progress of the attack quest must still be 1 afterwards.
    killUntil([] { return false; }, 2.0);
    EXPECT_EQ(state().current_progress, 1) << kills;
    // The property joins index, type and progress of the current quest, so it also shows that the
    // later kills did not leak into the reported progress.
    EXPECT_EQ(sentanalytics::Property("current_quest_queue"), "2 | EnhanceATK | 1");
}

// Both quests ask for attack level 1 and are complete at once, so two claims can follow each other
// without a fight. Only the first one pays a key.
TEST_F(UIQuestQueueTest, AKeyRewardRefreshesTheDungeonPanel) {
    auto keyQuest = uiQuestQueueRow(1, "EnhanceATK", 1);
    keyQuest->reward = std::vector<ItemRewardDataConfig>{uiQuestQueueReward("key", 1)};
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{keyQuest, uiQuestQueueRow(2, "EnhanceATK", 1)});
    startAt(1);
    ASSERT_NE(loadHome(), nullptr);
    int dungeonUpdates = 0;
    // Registered after the scene has loaded, so panel updates sent during loading are not counted
    // and the first claim has to bring the count from 0 to 1.
    IngameNotificationCenter::DefaultCenter().AddObserver(GameConstants::GameEvent::EVENT_UPDATE_UI_DUNGEON,
                                                          [&](const auto*) { ++dungeonUpdates; });
    ASSERT_NE(widget(), nullptr);
    widget()->OnClickClaim();
    EXPECT_EQ(dungeonUpdates, 1);
    widget()->OnClickClaim();
    EXPECT_EQ(dungeonUpdates, 1) << "the next quest pays rubies";
}

// A new player has summoned no pets, so the quest stands short of its goal of 5. The same button
// handler that claims a finished quest must then leave the widget's index, the saved index and the
// rubies as they were.
TEST_F(UIQuestQueueTest, AnIncompleteQuestsButtonGoesToItsFeatureAndGrantsNothing) {
    DBHelper::SaveConfigs(
        RecordList<DBQuestQueue>{uiQuestQueueRow(1, "SummonPet", 5), uiQuestQueueRow(2, "DefeatEnemy", 50)});
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = widget();
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(quests->CurrentQuestIndex(), 1);
    const double before = ruby();
    quests->OnClickClaim();
    EXPECT_EQ(quests->CurrentQuestIndex(), 1);
    EXPECT_EQ(state().current_quest_index, 1);
    EXPECT_EQ(ruby(), before);
    EXPECT_FALSE(quests->objNoti->activeSelf());
}

// Index 2 has no row, so this claim runs off the end of the line. The test covers the reward, the
// hidden widget, the stored record and a second widget that meets the finished line.
TEST_F(UIQuestQueueTest, TheLastClaimStoresItsGearAndFinishesTheLineForGood) {
    rulestest::saveGearRows({{"sword", "weapon", 2}});
    auto last = uiQuestQueueRow(1, "EnhanceATK", 1);
    ItemRewardDataConfig sword = uiQuestQueueReward("equipment", 1);
    sword.name_code = "sword";
    sword.level = 1;
    sword.rarity = ItemRarity::Rare;
    last->reward = std::vector<ItemRewardDataConfig>{sword};
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{last});
    startAt(1);
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = widget();
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(quests->IsGoalReached());
    // Empties the queue of pending upload tasks, so the single task found after the claim can only
    // come from the granted sword.
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});

    quests->OnClickClaim();
    EXPECT_FALSE(quests->IsShown()) << "no next row: the widget hides";
    EXPECT_TRUE(quests->gameObject().activeSelf()) << "its holder stays with the fight's interface";
    const auto stored = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(stored.size(), 1u);
    const auto uploads =
        DBService::getInstance().GetPendingTaskByNameCode("task_add_player_equipment_item", "override", 0);
    ASSERT_EQ(uploads.size(), 1u);
    // The upload task carries the uid of the stored item, which ties the two together: a task for
    // some other item would pass the count but fail here.
    EXPECT_EQ(uploads[0]->data, stored[0]->uid);

    // A next start: the record names no row, so a new widget finds nothing to claim.
    const auto progress = storedProgress();
    ASSERT_TRUE(progress->quest_queue);
    // The index still moves on to 2 although no such row exists, and the type becomes None. This
    // is how the record remembers a finished line instead of falling back to quest 1.
    EXPECT_EQ(progress->quest_queue->current_quest_index, 2);
    EXPECT_EQ(progress->quest_queue->type, QuestQueueType::None);
    EXPECT_EQ(DBHelper::GetCurrentDBQuestQueue(), nullptr);
    // A widget built by hand stands for the one a later start would create. It needs a short run
    // to read the record before its state is checked.
    auto* again = engine::ui::createElement("UIQuestQueue2", nullptr)->addComponent<UIQuestQueue>();
    run(0.1);
    EXPECT_EQ(again->CurrentQuestIndex(), 0);
    EXPECT_FALSE(again->IsShown());
    const double before = ruby();
    // Clicking without a quest must do nothing: the rubies stay the same and the gear list still
    // holds the one sword from the first claim.
    again->OnClickClaim();
    EXPECT_EQ(ruby(), before);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerEquipmentItem>().size(), 1u);
}

// The best level is the level now open, not the last one won, so a quest for level 5 is met when
// the best level is above 5. A best level of 5 reads as 0 and one of 6 reads as 1. Recording a win
// sets the progress to 1 without that comparison, and the next story spawn corrects it.
TEST_F(UIQuestQueueTest, ABossRaidQuestHeldByAWinIsReadAgainAtTheNextStorySpawn) {
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{uiQuestQueueRow(1, "ClearBossRaid", 1, {5}),
                                                   uiQuestQueueRow(2, "DefeatEnemy", 9)});
    startAt(1);
    // The win at level 4 opens level 5.
    gameData->data->SetDungeonBestLevel(GameMode::BossRaid, 5);
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    EXPECT_EQ(state().current_progress, 1);

    ASSERT_NE(loadHome(), nullptr);
    EXPECT_EQ(state().current_progress, 0) << "the story spawn reads level 5 as not cleared yet";
    ASSERT_NE(widget(), nullptr);
    EXPECT_EQ(widget()->txtDesc->text(), "Clear Boss Raid 5");

    // The win at level 5 opens level 6: cleared for good.
    DBHelper::GetGameData()->data->SetDungeonBestLevel(GameMode::BossRaid, 6);
    QuestQueueUtils::RecordSetQuestQueueClearBossRaid();
    EXPECT_EQ(state().current_progress, 1);
    // Computing the progress afresh from the best level now gives 1 as well, so another story
    // spawn would not take the completion back.
    EXPECT_EQ(DBHelper::LoadCurrentProgressQuestQueue(DBHelper::GetCurrentDBQuestQueue(), nullptr), 1);
}

TEST_F(UIQuestQueueTest, TheWidgetShowsItsDescriptionRewardAndNoticeOverTheFight) {
    DBHelper::SaveConfigs(
        RecordList<DBQuestQueue>{uiQuestQueueRow(1, "EnhanceATK", 1), uiQuestQueueRow(2, "DefeatEnemy", 9)});
    startAt(1);
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = widget();
    ASSERT_NE(quests, nullptr);
    run(0.5);
    EXPECT_TRUE(quests->IsShown());
    EXPECT_EQ(quests->txtName->text(), "1");
    EXPECT_EQ(quests->txtDesc->text(), "Enhance ATK 1/1");
    // Unlike activeSelf, this also demands that the parents are active, so a notice switched on
    // inside a hidden widget would fail.
    EXPECT_TRUE(quests->objNoti->activeInHierarchy());
    ASSERT_TRUE(quests->itemReward.get() != nullptr);
    EXPECT_TRUE(quests->itemReward->gameObject().activeInHierarchy());
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "quest-line-widget.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(UIQuestQueueTest, LongDescriptionsFitTheirBoxBesideTheRewardView) {
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{uiQuestQueueRow(1, "ClearFallenWarrior", 1, {1})});
    startAt(1);
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = widget();
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(quests->txtDesc.get() != nullptr && quests->itemReward.get() != nullptr);
    const engine::ui::RectTransform& box = engine::ui::ensureRect(quests->txtDesc->gameObject());
    const engine::ui::RectTransform& view = engine::ui::ensureRect(quests->itemReward->gameObject());
    // Left edge of the reward view: its centre minus half its scaled size. With a size of 100, a
    // scale of 0.5 and a centre at 60 it would be 60 - 25 = 35. The sum assumes that both boxes
    // are placed by their centres from the same anchor.
    const float viewLeft =
        view.anchoredPosition().x - ItemReward::kSize * quests->itemReward->transform().localScale().x / 2.0f;
    EXPECT_LE(box.anchoredPosition().x + box.sizeDelta().x / 2.0f, viewLeft)
        << "the text runs under the reward";

    // These rows are handed straight to the widget and never saved, so they can share index 1.
    // Goals of 100 and chapter numbers of 10 make the texts longer.
    const std::shared_ptr<DBQuestQueue> rows[] = {uiQuestQueueRow(1, "ClearFallenWarrior", 1, {1}),
                                                  uiQuestQueueRow(1, "ClearGoldRush", 1, {30}),
                                                  uiQuestQueueRow(1, "EnhanceHPReco", 100),
                                                  uiQuestQueueRow(1, "EnhanceCriticalHitDamage", 100),
                                                  uiQuestQueueRow(1, "ClearChapter", 1, {1, 10, 10}),
                                                  uiQuestQueueRow(1, "MineTotalGraves", 100)};
    for (const auto& row : rows) {
        quests->SetQuest(row);
        engine::ui::Text& text = *quests->txtDesc;
        // Measures the text without markup, at the size it is drawn with, wrapped at the box
        // width. The width check then catches a word too long to wrap, and the height check
        // catches too many lines.
        const engine::TextMetrics drawn =
            engine::measureText(text.plainText(), text.drawnFontSize(), text.bold(), box.sizeDelta().x);
        EXPECT_LE(drawn.width, box.sizeDelta().x) << text.text();
        EXPECT_LE(drawn.height, box.sizeDelta().y) << text.text();
    }
}

TEST_F(UIQuestQueueTest, AQuestPastItsGoalShowsTheGoalReachedAndAChaptersNameWrapsWhole) {
    DBHelper::SaveConfigs(RecordList<DBQuestQueue>{uiQuestQueueRow(1, "DefeatEnemy", 20),
                                                   uiQuestQueueRow(2, "TryNormal", 1, {1, 1, 2})});
    startAt(1);
    ASSERT_NE(loadHome(), nullptr);
    UIQuestQueue* quests = widget();
    ASSERT_NE(quests, nullptr);
    // Written directly into the record, past the goal of 20, so the widget knows nothing of it
    // until UpdateUI reads it. The text then shows 20/20, while the widget's own count is 29.
    state().current_progress = 29;
    quests->UpdateUI();
    EXPECT_EQ(quests->txtDesc->text(), "Defeat enemy (20/20)");
    EXPECT_EQ(quests->current_progress, 29) << "the count itself stays as recorded";
    EXPECT_TRUE(quests->objNoti->activeSelf());

    // Shows the second row without claiming the first, since only its text matters here.
    quests->SetQuest(DBHelper::GetDBQuestQueueByIndex(2));
    const std::string shown = quests->txtDesc->text();
    EXPECT_EQ(shown.find(" - "), std::string::npos) << shown;
    // The bytes C2 A0 are a no-break space in UTF-8, which keeps "1 - 2" from being split at a
    // line end. The literal is cut before the 2 because a digit right after \xA0 would be read as
    // part of the hex escape.
    EXPECT_NE(shown.find("1\xC2\xA0-\xC2\xA0"
                         "2"),
              std::string::npos)
        << "its number stays on one line: " << shown;
    EXPECT_EQ(shown.rfind("Try ", 0), 0u) << shown;
}

}  // namespace
