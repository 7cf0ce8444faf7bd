// The database service: first-run copy, opening, player wipe, typed queries and the worker-thread query.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DatabaseTestSupport.h"
#include "engine/log/Log.h"
#include "game/database/DBService.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/TaskConstant.h"

namespace {

namespace fs = std::filesystem;

// Runs DBService on database files in temporary folders, from the first copy to queries on two
// threads. The first-run tests own their folders and open the service themselves: getInstance
// copies the shipped file when no working copy exists, and Shutdown lets the next getInstance open
// it again. The later tests build on DatabaseTest and often check by raw SQL, so that the result
// does not pass through the service under test. This helper keeps just the start-up lines of the
// log, in order.
std::vector<std::string> databaseLines(const engine::log::Capture& capture) {
    std::vector<std::string> lines;
    for (const auto& line : capture.lines())
        if (line.rfind("Database", 0) == 0 || line.rfind("Final PATH", 0) == 0) lines.push_back(line);
    return lines;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(DBServiceFirstRun, CopiesTheShippedFileOnceWithItsLogLines) {
    TempFolders folders;
    // The row is written before the shipped file is built, so the copied database can be
    // recognised by it.
    folders.writeRows("DBMediation", R"([{"id": 1, "placement": "home", "cap": 3}])");
    folders.buildShippedDatabase();
    const std::string finalLine = "Final PATH: " + folders.data.string() + "/qel_database.db";

    engine::log::Capture first;
    DBService::getInstance().Init();  // start-up opens twice: getInstance, then Init
    EXPECT_EQ(databaseLines(first), (std::vector<std::string>{"Database not in Persistent path",
                                                              "Database written", finalLine, finalLine}));
    ASSERT_TRUE(fs::exists(folders.workingFile()));
    EXPECT_EQ(DBService::getInstance().GetList<DBMediation>().size(), 1u);

    // A later run keeps the working copy, with the player's changes, and copies nothing.
    DBService::getInstance().AddNewItem(std::make_shared<DBMediation>(DBMediation{2, 0, "shop", 1, 1, 1}));
    // Without the shutdown, the next getInstance would return the open service and the second
    // start would not be tested.
    DBService::Shutdown();
    engine::log::Capture second;
    DBService::getInstance();
    EXPECT_EQ(databaseLines(second), (std::vector<std::string>{finalLine}));
    // The shipped row and the added one. A fresh copy would bring the count back to 1.
    EXPECT_EQ(DBService::getInstance().GetList<DBMediation>().size(), 2u);
}

TEST(DBServiceFirstRun, ABrokenOrMissingShippedFileStopsStartUpAndLeavesNoWorkingCopy) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*spoil)(const fs::path& shipped);
    } cases[] = {
        {"truncated", [](const fs::path& shipped) { fs::resize_file(shipped, fs::file_size(shipped) / 2); }},
        {"missing", [](const fs::path& shipped) { fs::remove(shipped); }},
        {"empty", [](const fs::path& shipped) { fs::resize_file(shipped, 0); }},
        {"not a database", [](const fs::path& shipped) { std::ofstream(shipped) << "hello, not sqlite"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so that nothing left by one start can influence the next.
        TempFolders folders;
        folders.buildShippedDatabase();
        // The damage has to come before the first getInstance, because that call does the copying.
        c.spoil(folders.shippedFile());
        EXPECT_THROW(DBService::getInstance(), DBException);
        // Every kind of entry counts, so a partial copy or a leftover side file fails the case as
        // well.
        EXPECT_TRUE(folderEntries(folders.data).empty());
    }
}

class DBServiceTest : public DatabaseTest {};

TEST_F(DBServiceTest, TheWorkingCopyRunsInWalMode) {
    // SQLite keeps WAL mode in the database file itself, so it can be read back through any
    // connection. In this mode readers can go on while a writer works.
    EXPECT_EQ(rawColumn("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(DBServiceTest, ClearAllPlayerDataEmptiesPlayerTablesOnly) {
    auto& db = DBService::getInstance();
    db.InsertNew(std::make_shared<DBUpdateTask>(
        DBUpdateTask{std::nullopt, "task_create_player", "override", "", 0, 0}));
    db.AddNewItem(std::make_shared<DBMediation>(DBMediation{1, 0, "home", 0, 0, 0}));
    db.AddNewItem(std::make_shared<DBConfigVersion>("common", 3));

    db.ClearAllPlayerData();

    EXPECT_TRUE(db.GetList<DBUpdateTask>().empty());
    EXPECT_EQ(db.GetList<DBMediation>().size(), 1u);
    EXPECT_EQ(db.GetList<DBConfigVersion>().size(), 1u);
    // The wipe removes rows, not tables: the emptied table is still listed in the schema.
    EXPECT_EQ(rawColumn("select count(*) from sqlite_master where name = 'DBUpdateTask'"),
              std::vector<std::string>{"1"});
}

TEST_F(DBServiceTest, ClearAllPlayerDataIsAllOrNothing) {
    // A player table that comes before the upload queue in the wipe order, and a queue that refuses.
    rawExec(R"(insert into "DBGameData"("uid") values ('player-1');
               create trigger keep before delete on "DBUpdateTask" begin select raise(abort, 'kept'); end;)");
    auto& db = DBService::getInstance();
    // The trigger fires per deleted row, so the queue needs a row for the wipe to fail at all.
    db.InsertNew(std::make_shared<DBUpdateTask>(DBUpdateTask{std::nullopt, "t", "increment", "", 0, 0}));

    EXPECT_THROW(db.ClearAllPlayerData(), DBException);

    // This table was emptied before the queue refused, so finding player-1 again shows that the
    // earlier deletion was undone.
    EXPECT_EQ(rawColumn(R"(select uid from "DBGameData")"), std::vector<std::string>{"player-1"});
    EXPECT_EQ(db.GetList<DBUpdateTask>().size(), 1u);
}

TEST_F(DBServiceTest, RunInTransactionKeepsAllOrNothing) {
    auto& db = DBService::getInstance();
    db.AddNewItem(std::make_shared<DBMediation>(DBMediation{1, 0, "home", 0, 0, 0}));
    db.AddNewItem(std::make_shared<DBConfigVersion>("common", 3));

    // The second table's replacement fails (one key twice) after the first has been replaced.
    EXPECT_THROW(db.RunInTransaction([&] {
        // This replacement succeeds by itself. It must not be committed on its own, or "hero"
        // would outlast the failure of the next call.
        db.ReplaceItems(RecordList<DBConfigVersion>{std::make_shared<DBConfigVersion>("hero", 4)});
        db.ReplaceItems(
            RecordList<DBMediation>{std::make_shared<DBMediation>(DBMediation{5, 0, "x", 0, 0, 0}),
                                    std::make_shared<DBMediation>(DBMediation{5, 0, "y", 0, 0, 0})});
    }),
                 DBException);
    // Both tables show their state from before the call, including the one whose replacement had
    // gone through.
    EXPECT_EQ(rawColumn(R"(select name from "DBConfigVersion")"), std::vector<std::string>{"common"});
    EXPECT_EQ(rawColumn(R"(select placement from "DBMediation")"), std::vector<std::string>{"home"});

    // The same kind of nested writes without a failure: both are kept once the function returns.
    db.RunInTransaction([&] {
        db.ReplaceItems(RecordList<DBConfigVersion>{std::make_shared<DBConfigVersion>("hero", 4)});
        db.AddNewItem(std::make_shared<DBMediation>(DBMediation{2, 0, "shop", 0, 0, 0}));
    });
    EXPECT_EQ(rawColumn(R"(select name from "DBConfigVersion")"), std::vector<std::string>{"hero"});
    EXPECT_EQ(db.GetList<DBMediation>().size(), 2u);
}

std::shared_ptr<DBUpdateTask> task(std::optional<std::string> name, std::optional<std::string> data,
                                   int32_t status, int32_t retries) {
    // The id stays absent, which leaves it to the database to assign one on insertion.
    return std::make_shared<DBUpdateTask>(DBUpdateTask{
        std::nullopt, std::move(name), TaskConstant::TYPE_OVERRIDE, std::move(data), status, retries});
}

std::vector<int32_t> taskIds(const RecordList<DBUpdateTask>& tasks) {
    std::vector<int32_t> result;
    for (const auto& t : tasks)
        result.push_back(t->id.value_or(-1));
    return result;
}

TEST_F(DBServiceTest, PendingTaskQueries) {
    auto& db = DBService::getInstance();
    // The rows get the ids 1 to 5 in this order. Row 4 is complete and must not appear in any
    // result; row 3 has NULL data, which differs from the empty text of rows 1 and 5.
    for (const auto& t : {task("a", "", 0, 0), task("b", "x", 0, 1), task("a", std::nullopt, 0, 2),
                          task("a", "", TaskConstant::TASK_STATUS_COMPLETE, 0), task("a", "", 0, 5)})
        db.InsertNew(t);

    // A retry limit of 0 means no limit, so row 5 with its 5 retries is included.
    EXPECT_EQ(taskIds(db.GetPendingUpdateTask(0)), (std::vector<int32_t>{1, 2, 3, 5}));
    // The limit is inclusive: row 2 has 1 retry and stays, row 3 has 2 and drops out.
    EXPECT_EQ(taskIds(db.GetPendingUpdateTask(1)), (std::vector<int32_t>{1, 2}));
    // Without a data argument the data column is not compared, so both empty and NULL rows match.
    EXPECT_EQ(taskIds(db.GetPendingTaskByNameCode("a", "override", 0)), (std::vector<int32_t>{1, 3, 5}));
    // The empty text excludes row 3 with its NULL, and the limit of 3 excludes row 5 with its 5
    // retries.
    EXPECT_EQ(taskIds(db.GetPendingTaskByNameCode("a", "override", "", 3)), (std::vector<int32_t>{1}));
    // An absent argument matches the rows whose column is NULL.
    EXPECT_EQ(taskIds(db.GetPendingTaskByNameCode("a", "override", std::nullopt, 0)),
              (std::vector<int32_t>{3}));
    // Every task here has a name, so an absent name matches no row; it does not act as a wildcard.
    EXPECT_TRUE(db.GetPendingTaskByNameCode(std::nullopt, "override", 0).empty());
}

TEST_F(DBServiceTest, InsertNewFillsTheAutoIncrementKey) {
    auto first = task("a", "", 0, 0);
    auto second = task("b", "", 0, 0);
    DBService::getInstance().InsertNew(first);
    DBService::getInstance().InsertNew(second);
    // The key is written back into the caller's object, so the task can be addressed without
    // reading it again.
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);
    EXPECT_EQ(second->getId(), "2");
}

TEST_F(DBServiceTest, WatchAdRewardLookupFoldsOnlyAToZ) {
    auto& db = DBService::getInstance();
    db.SaveConfigs(RecordList<DBWatchAdReward>{
        std::make_shared<DBWatchAdReward>(
            DBWatchAdReward{1, 0, 0, "home_free_gold", true, "gold", std::nullopt}),
        std::make_shared<DBWatchAdReward>(DBWatchAdReward{2, 0, 0, "éte", true, "ruby", std::nullopt})});

    // Differs from the stored name in case only, and all its letters lie within A to Z.
    auto found = db.GetWatchAdReward("HOME_Free_GOLD");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, 1);
    // Only the first letter differs from the stored text, and just in case; as it is not folded,
    // the row is not found.
    EXPECT_FALSE(db.GetWatchAdReward("Éte")) << "capitals outside A to Z stay as they are";
    EXPECT_FALSE(db.GetWatchAdReward(std::nullopt)) << "a folded comparison with no value matches nothing";
    EXPECT_EQ(db.GetListWatchAdReward().size(), 2u);
}

TEST_F(DBServiceTest, ConfigVersions) {
    auto& db = DBService::getInstance();
    db.SaveConfigVersions(
        {std::make_shared<DBConfigVersion>("common", 3), std::make_shared<DBConfigVersion>("hero", 1)});
    db.SaveConfigVersions({});  // an empty list keeps the rows
    ASSERT_EQ(db.GetConfigVersions().size(), 2u);
    auto hero = db.GetConfigVersion("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->version, 1);
    // The two-argument constructor gives no set name, and the column reads back as absent, not as
    // an empty text.
    EXPECT_FALSE(hero->config_set_name.has_value());
    EXPECT_FALSE(db.GetConfigVersion("shop_item"));
}

TEST_F(DBServiceTest, PendingQueryOnAWorkerWhileTheMainThreadInserts) {
    constexpr int kTasks = 300;
    auto& db = DBService::getInstance();
    std::atomic<bool> done{false};
    std::atomic<int> queries{0};
    std::string workerError;

    std::thread worker([&] {
        size_t seen = 0;
        // An exception that left the thread function would end the whole process, so it is turned
        // into a text for the main thread to check.
        try {
            while (!done.load()) {
                // Runs on the worker through the same service object that the main thread is
                // writing with.
                RecordList<DBUpdateTask> pending = db.GetPendingUpdateTask(0);
                // Every list is a consistent, growing prefix of the queue.
                if (pending.size() < seen) throw std::runtime_error("a task vanished");
                // The ids count up from 1 without gaps, so position i must hold id i + 1. A
                // missing or misplaced task shows at once.
                for (size_t i = 0; i < pending.size(); ++i)
                    if (pending[i]->id != static_cast<int32_t>(i + 1))
                        throw std::runtime_error("ids out of order");
                seen = pending.size();
                ++queries;
            }
        } catch (const std::exception& e) {
            workerError = e.what();
        }
    });
    for (int i = 0; i < kTasks; ++i) {
        db.InsertNew(task("task_update_game_data", "", 0, 0));
        // Adds a write of another kind at i = 0, 50, 100, 150, 200 and 250, so the worker's reads
        // also meet a table being saved as a whole.
        if (i % 50 == 0)
            db.SaveConfigs(
                RecordList<DBMediation>{std::make_shared<DBMediation>(DBMediation{1, i, "home", 0, 0, 0})});
    }
    while (queries.load() < 3 && workerError.empty())
        std::this_thread::yield();
    // Ends the worker's loop after the query it is in; the join then waits for that query.
    done = true;
    worker.join();

    EXPECT_EQ(workerError, "");
    RecordList<DBUpdateTask> all = db.GetPendingUpdateTask(0);
    // Checked with ASSERT because back() on an empty list is undefined.
    ASSERT_EQ(all.size(), static_cast<size_t>(kTasks));
    EXPECT_EQ(all.back()->id, kTasks);
}

}  // namespace
