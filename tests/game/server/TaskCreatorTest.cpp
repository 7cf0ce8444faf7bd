// Covers the upload rows of TaskCreator and the override merge of UpdateTaskMgr.CreateTask: which rows are
// written, in what order, with what data, and ids that are never reused.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/server/TaskCreator.h"
#include "game/server/UpdateTaskMgr.h"

namespace {

// The tests queue rows through TaskCreator and read them back from the database, so they check
// what was stored and not what a call returned. Rows are compared as short strings in stored
// order, which makes a wrong order fail as well as a wrong row.
class TaskCreatorTest : public savedstate::SavedStateTest {
protected:
    void TearDown() override {
        // The uploading mark is set through a static call and is not tied to the fixture object.
        // Left in place, it could keep a row with the same id in a later test from being merged
        // into.
        UpdateTaskMgr::SetUploadingTask(std::nullopt);
        SavedStateTest::TearDown();
    }

    static RecordList<DBUpdateTask> rows() { return DBService::getInstance().GetList<DBUpdateTask>(); }

    // "name|type|data" of every row, oldest first.
    static std::vector<std::string> summary() {
        std::vector<std::string> out;
        // Unset members print as empty text, so a row without data ends in a bar, as in
        // "task_update_game_data|override|". The summary does not tell unset from empty.
        for (const auto& row : rows())
            out.push_back(row->name_code.value_or("") + "|" + row->type.value_or("") + "|" +
                          row->data.value_or(""));
        return out;
    }

    // Stands in for the upload queue: it gives a row the status and retry count that sending would
    // have left, and stores the change so that the next merge sees it.
    static void setRow(const std::shared_ptr<DBUpdateTask>& row, int32_t status, int32_t retries) {
        row->status = status;
        row->retry_count = retries;
        DBService::getInstance().UpdateItem(row);
    }

    // Makes a record with nothing but its uid, enough for grants whose rows carry just that uid as
    // data.
    template <class R>
    static std::shared_ptr<R> withUid(const std::string& uid) {
        auto record = std::make_shared<R>();
        record->uid = uid;
        return record;
    }
};

// A merge needs the same name and the same data: the second h1 joins the first, while h2 gets its
// own row. The 14 calls leave 11 rows, since only the repeats of game data, h1 and username A are
// absorbed. Increment rows each stand for a separate gain, so merging two equal ones would lose
// one.
TEST_F(TaskCreatorTest, OverrideKindsMergeIntoAPendingRowAndIncrementKindsNever) {
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateHeroId("h1");
    TaskCreator::AddTaskUpdateHeroId("h1");
    TaskCreator::AddTaskUpdateHeroId("h2");
    TaskCreator::AddTaskUpdatePlayerData({{"username", "A"}});
    TaskCreator::AddTaskUpdatePlayerData({{"username", "A"}});
    TaskCreator::AddTaskUpdatePlayerData({{"username", "B"}});
    DBPlayerShopItem item;
    item.uid = "s1";
    TaskCreator::AddTaskAddShopItem(item);
    TaskCreator::AddTaskAddShopItem(item);
    TaskCreator::AddTaskAddGlovesItems("g1");
    TaskCreator::AddTaskAddGlovesItems("g1");
    DBLeaderBoardUser score;
    score.playerUid = "p1";
    score.score = 12;
    TaskCreator::AddTaskUpdateEndlessScore(score);
    TaskCreator::AddTaskUpdateEndlessScore(score);

    // The expected list is in order of first creation: a merged repeat neither moves its row nor
    // adds one at the end.
    EXPECT_EQ(summary(), (std::vector<std::string>{
                             "task_update_game_data|override|",
                             "task_update_hero_id|override|h1",
                             "task_update_hero_id|override|h2",
                             "task_update_player_data|override|{\"username\":\"A\"}",
                             "task_update_player_data|override|{\"username\":\"B\"}",
                             "task_add_shop_item|increment|" + JsonForm::ToText(item),
                             "task_add_shop_item|increment|" + JsonForm::ToText(item),
                             "task_add_player_gloves_item|increment|g1",
                             "task_add_player_gloves_item|increment|g1",
                             "task_update_endless_score|increment|" + JsonForm::ToText(score),
                             "task_update_endless_score|increment|" + JsonForm::ToText(score),
                         }));
    for (const auto& row : rows()) {
        EXPECT_EQ(row->status, TaskConstant::TASK_STATUS_PENDING);
        EXPECT_EQ(row->retry_count, 0);
    }
}

TEST_F(TaskCreatorTest, MergeSkipsRowsTheQueueNoLongerSendsOrHasSent) {
    // A row takes a merge while it is pending with at most one retry. From two retries on, or once
    // complete, a change merged into it would not be sent, so a new row is needed. The last member
    // counts the rows for each kind, 1 when merged and 2 when not.
    struct Case {
        const char* name;
        int32_t status;
        int32_t retries;
        size_t rowsAfter;
    } cases[] = {
        {"pending, never tried", TaskConstant::TASK_STATUS_PENDING, 0, 1},
        {"pending, tried once", TaskConstant::TASK_STATUS_PENDING, 1, 1},
        {"pending past the queue's bound", TaskConstant::TASK_STATUS_PENDING, 2, 2},
        {"pending, long given up", TaskConstant::TASK_STATUS_PENDING, 5, 2},
        {"complete", TaskConstant::TASK_STATUS_COMPLETE, 0, 2},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, so the row counts do not add up over the loop.
        DBService::getInstance().ClearAllPlayerData();
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddTaskUpdateHeroId("h1");
        // The rows come back in creation order, so index 0 is the game data row and index 1 the
        // hero row.
        setRow(rows()[0], c.status, c.retries);
        setRow(rows()[1], c.status, c.retries);
        TaskCreator::AddTaskUpdateGameData();
        TaskCreator::AddTaskUpdateHeroId("h1");
        // Two kinds are queued, so the total is twice the count for one: 2 rows when both merge, 4
        // when neither does.
        EXPECT_EQ(rows().size(), 2 * c.rowsAfter) << c.name;
    }
}

TEST_F(TaskCreatorTest, AChangeDuringAnUploadQueuesARowOfItsOwn) {
    TaskCreator::AddTaskUpdateGameData();
    const int32_t uploading = *rows()[0]->id;
    // From here the first row counts as being sent. Its data may already be on the way, so a
    // change merged into it could be lost when the row completes.
    UpdateTaskMgr::SetUploadingTask(uploading);
    TaskCreator::AddTaskUpdateGameData();
    ASSERT_EQ(rows().size(), 2u);
    // Further changes merge into the new row, also once the upload has answered.
    TaskCreator::AddTaskUpdateGameData();
    UpdateTaskMgr::SetUploadingTask(std::nullopt);
    // With the mark gone both rows are pending and untried again. The change joins one of them and
    // adds no third.
    TaskCreator::AddTaskUpdateGameData();
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(TaskCreatorTest, IdsGrowAndAreNeverReusedAfterTheTableIsEmptied) {
    auto fresh = std::make_shared<DBUpdateTask>();
    // A record has no id until it is stored, and getId() then gives empty text, not "0".
    EXPECT_FALSE(fresh->id);
    EXPECT_EQ(fresh->getId(), "");
    TaskCreator::AddTaskAddGlovesItems("a");
    TaskCreator::AddTaskAddGlovesItems("b");
    TaskCreator::AddTaskAddGlovesItems("c");
    // The id is copied before the table is cleared, since afterwards no row is left to read it
    // from.
    const int32_t last = *rows().back()->id;
    DBService::getInstance().ClearAllPlayerData();
    ASSERT_TRUE(rows().empty());
    // Reopening rules out a counter held only in memory, and the empty table rules out one worked
    // out from the highest row present. Either would start over and hand out old ids.
    openDatabase();  // also across a restart
    TaskCreator::AddTaskCreatePlayer();
    ASSERT_EQ(rows().size(), 1u);
    // The new id only has to be greater; gaps in the sequence are allowed.
    EXPECT_GT(*rows()[0]->id, last);
    EXPECT_EQ(rows()[0]->getId(), std::to_string(*rows()[0]->id));
}

TEST_F(TaskCreatorTest, PayloadsOfTheKindsThatStoreJson) {
    TaskCreator::AddDeleteGlovesItems({"a", "b"});
    TaskCreator::AddDeleteEquipmentItems({"e"});
    // An empty list is not filtered out: it still queues a row, with [] as its item list.
    TaskCreator::AddDeleteEquipmentItems({});
    DBPlayerStamina stamina;
    // Members left unset are still written, uid and playerUid as null and count as 0.
    stamina.staminaId = 3;
    stamina.time_frame = "2024-03-05";
    TaskCreator::AddTaskUpdateStamina(stamina);
    DBPlayerUpgrade upgrade;
    upgrade.upgrade_name = "gold_up";
    TaskCreator::AddTaskPlayerUpgrade(upgrade);
    // An upgrade row holds only the upgrade's name and is an override, so this repeat merges and a
    // single row is expected. The two equipment deletions above are increments and stay apart.
    TaskCreator::AddTaskPlayerUpgrade(upgrade);

    EXPECT_EQ(
        summary(),
        (std::vector<std::string>{
            R"(task_delete_player_gloves_item|increment|{"item_list":["a","b"]})",
            R"(task_delete_player_equipment_item|increment|{"item_list":["e"]})",
            R"(task_delete_player_equipment_item|increment|{"item_list":[]})",
            R"(task_update_stamina|increment|{"uid":null,"playerUid":null,"staminaId":3,"time_frame":"2024-03-05","count":0})",
            "task_update_player_upgrade|override|gold_up",
        }));
}

TEST_F(TaskCreatorTest, RowPayloadsWriteDateTimesWithoutZone) {
    const engine::DateTime utc(2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(JsonForm::ToText(utc), "\"2024-03-05T12:00:00Z\"");
    // The settings drop the trailing Z and leave the clock time as it is, so 12:00 UTC is written
    // as 12:00 with no conversion to local time.
    EXPECT_EQ(JsonForm::ToText(utc, TaskCreator::getSerializeTimeSettings()), "\"2024-03-05T12:00:00\"");
    // The setting ends with the call.
    EXPECT_EQ(JsonForm::ToText(utc), "\"2024-03-05T12:00:00Z\"");
}

TEST_F(TaskCreatorTest, UpdateRewardQueuesTheGrantInOrder) {
    // No reward and an empty reward differ: null queues nothing, while an empty one still queues
    // the game data row, and a second empty one merges into it.
    TaskCreator::UpdateReward(nullptr);
    EXPECT_TRUE(rows().empty());

    BaseRewardData empty;
    TaskCreator::UpdateReward(&empty);
    TaskCreator::UpdateReward(&empty);
    EXPECT_EQ(summary(), std::vector<std::string>{"task_update_game_data|override|"});

    DBService::getInstance().ClearAllPlayerData();
    BaseRewardData reward;
    reward.equipments = {withUid<DBPlayerEquipmentItem>("e1"), withUid<DBPlayerEquipmentItem>("e2")};
    reward.gloves = {withUid<DBPlayerGloves>("g1")};
    // The reward unlocks the same hero that is queued by hand just below, so the two must end up
    // as one hero row.
    reward.unlock_heros = RecordList<DBPlayerHero>{withUid<DBPlayerHero>("h1")};
    TaskCreator::AddTaskUpdateHeroId("h1");
    TaskCreator::UpdateReward(&reward);
    // The hero row stays first because it was there before the grant. Equipment rows are overrides
    // here and gloves are increments, so only the equipment would merge if granted again.
    EXPECT_EQ(summary(), (std::vector<std::string>{
                             "task_update_hero_id|override|h1",
                             "task_update_game_data|override|",
                             "task_add_player_equipment_item|override|e1",
                             "task_add_player_equipment_item|override|e2",
                             "task_add_player_gloves_item|increment|g1",
                         }));
}

TEST_F(TaskCreatorTest, AsyncFormsWriteOnAWorkerAndFinishOnTheMainThread) {
    auto reward = std::make_shared<BaseRewardData>();
    reward->gloves = {withUid<DBPlayerGloves>("g1")};
    bool done = false;
    std::thread::id finishedOn;
    // The lambda captures nothing. The grant is a by-value parameter, so the coroutine keeps its
    // own share of it across each suspension, and the two references bind to locals of the test.
    auto flow = [](std::shared_ptr<const BaseRewardData> grant, bool& finished,
                   std::thread::id& thread) -> engine::Task<void> {
        co_await TaskCreator::UpdateRewardAsync(grant);
        std::vector<std::string> uids{"g0"};  // no braced temporary inside co_await (g++ 12)
        // Awaiting the two calls one after the other fixes the order of the rows: the deletion is
        // queued only when the whole grant has been.
        co_await TaskCreator::AddDeleteGlovesItemsAsync(uids);
        // Taken after the last await, the id shows where the coroutine was resumed, not where the
        // rows were written.
        thread = std::this_thread::get_id();
        finished = true;
    };
    frames.scheduler.spawn(flow(reward, done, finishedOn));
    // The loop is bounded so that a flow that never finishes fails the test instead of hanging it:
    // 200 waits of at most 50 ms are about ten seconds.
    for (int i = 0; i < 200 && !done; ++i) {
        frames.scheduler.waitForMainThreadWork(std::chrono::milliseconds(50));
        frames.step(0.02);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(finishedOn, std::this_thread::get_id());
    // The asynchronous grant queues gloves as override updates.
    EXPECT_EQ(summary(), (std::vector<std::string>{
                             "task_update_game_data|override|",
                             "task_update_player_gloves_item|override|g1",
                             R"(task_delete_player_gloves_item|increment|{"item_list":["g0"]})",
                         }));
}

TEST_F(TaskCreatorTest, CreatorsOnManyThreadsStillLeaveOneOverrideRow) {
    // Looking for a pending row and adding one must be a single step. Were they separate, two
    // threads could both find no row and each add its own. Eight threads with 20 calls each give
    // 160 chances for that, and one row must remain.
    std::vector<std::thread> creators;
    for (int t = 0; t < 8; ++t)
        creators.emplace_back([] {
            for (int i = 0; i < 20; ++i)
                TaskCreator::AddTaskUpdateGameData();
        });
    // All threads are joined before the rows are counted; destroying a std::thread that is still
    // joinable would also end the program.
    for (auto& creator : creators)
        creator.join();
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
