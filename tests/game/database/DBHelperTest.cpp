// The record facade: cached reads, writes through the cache to the file, replacements and the write hook.
#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBUpdateTask.h"

namespace {

// Compares DBHelper, which answers from a cache, with DBService, which reads the file. Tests
// change the file through DBService or raw SQL and then read through DBHelper, so the result tells
// which side answered. ClearCache or a player wipe makes the next GetList read the file again. The
// helpers build rows and reduce lists to their ids, which keeps the order visible.
std::shared_ptr<DBMediation> mediation(int32_t id, const char* placement, int32_t cap = 0) {
    return std::make_shared<DBMediation>(DBMediation{id, 0, placement, cap, 0, 0});
}

std::vector<int32_t> mediationIds(const RecordList<DBMediation>& rows) {
    std::vector<int32_t> result;
    for (const auto& r : rows)
        result.push_back(r->id);
    return result;
}

class DBHelperTest : public DatabaseTest {};

TEST_F(DBHelperTest, GetListReadsTheTableOnceAndHandsOutTheCachedRecords) {
    // Saved through the service and in the order 2, 1, so the first GetList has to load the table
    // itself and its order cannot come from the insertion.
    DBService::getInstance().SaveConfigs(RecordList<DBMediation>{mediation(2, "b"), mediation(1, "a")});
    auto first = DBHelper::GetList<DBMediation>();
    EXPECT_EQ(mediationIds(first), (std::vector<int32_t>{1, 2})) << "storage order: ascending id";

    DBService::getInstance().AddNewItem(mediation(3, "c"));  // behind the cache's back
    auto second = DBHelper::GetList<DBMediation>();
    EXPECT_EQ(mediationIds(second), (std::vector<int32_t>{1, 2}));
    // Shared pointers compare by address, so both lists hold the same objects; a change made
    // through one is seen through the other.
    EXPECT_EQ(second[0], first[0]) << "the very cached object";
    EXPECT_EQ(DBHelper::GetItemById<DBMediation>("b"), first[1]) << "found by cache key (placement)";

    // Row 3 was in the file all along and shows up once the cache has been dropped.
    DBHelper::ClearCache();
    EXPECT_EQ(mediationIds(DBHelper::GetList<DBMediation>()), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(DBHelperTest, AddNewItemOnANeverLoadedStoreStillListsTheWholeTable) {
    DBService::getInstance().SaveConfigs(RecordList<DBMediation>{mediation(1, "a"), mediation(2, "b")});
    auto added = mediation(3, "c");
    // This write comes before any read of the table. If the cache took the new row for the whole
    // table, the list below would hold id 3 alone.
    DBHelper::AddNewItem(added);
    auto list = DBHelper::GetList<DBMediation>();
    EXPECT_EQ(mediationIds(list), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(list[2], added);
    EXPECT_EQ(DBService::getInstance().GetList<DBMediation>().size(), 3u);
}

TEST_F(DBHelperTest, AFailingReplaceKeepsTheOldRows) {
    DBHelper::ReplaceItems(RecordList<DBMediation>{mediation(1, "a"), mediation(2, "b")});
    // Two rows with one key: the insert fails half-way.
    EXPECT_THROW(DBHelper::ReplaceItems(RecordList<DBMediation>{mediation(5, "x"), mediation(5, "y")}),
                 DBException);
    // The file and the cache are checked separately: the file must have its old rows back, and the
    // cache must not have taken the rejected ones.
    EXPECT_EQ(mediationIds(DBService::getInstance().GetList<DBMediation>()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mediationIds(DBHelper::GetList<DBMediation>()), (std::vector<int32_t>{1, 2}));
    EXPECT_THROW(DBHelper::SaveConfigs(RecordList<DBMediation>{mediation(6, "x"), mediation(6, "y")}),
                 DBException);
    EXPECT_EQ(mediationIds(DBService::getInstance().GetList<DBMediation>()), (std::vector<int32_t>{1, 2}));
}

TEST_F(DBHelperTest, ARowWhoseJsonDoesNotParseIsSkippedAndLogged) {
    auto row = [](int32_t id) {
        auto r = std::make_shared<DBWatchAdReward>();
        r->id = id;
        r->data = WatchRewardData{};
        return r;
    };
    DBHelper::SaveConfigs(RecordList<DBWatchAdReward>{row(1), row(2), row(3)});
    // Cuts the JSON off in the file only. The cached record of row 2 is still good, so the cache
    // has to be cleared before the damage can be seen.
    rawExec(R"(update "DBWatchAdReward" set db_data = '{"gold_percent": ' where id = 2)");
    DBHelper::ClearCache();

    engine::log::Capture capture;
    auto list = DBHelper::GetList<DBWatchAdReward>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[1]->id, 3);
    bool logged = false;
    // The table and the key must stand in the same line, so that the log alone is enough to find
    // the row.
    for (const auto& line : capture.lines())
        logged = logged || (line.find("DBWatchAdReward") != std::string::npos &&
                            line.find("\"id\" = 2") != std::string::npos);
    EXPECT_TRUE(logged);
    // Skipping belongs to the read used above; with RowErrors::Throw the same row ends the whole
    // read.
    EXPECT_THROW(DBService::getInstance().GetList<DBWatchAdReward>(RowErrors::Throw), JsonFormError);
}

TEST_F(DBHelperTest, SaveConfigsWithAnAbsentListChangesNothingAndAnEmptyOneEmpties) {
    DBHelper::SaveConfigs(RecordList<DBMediation>{mediation(1, "a")});
    // The record type is spelled out because std::nullopt carries none to deduce it from.
    DBHelper::SaveConfigs<DBMediation>(std::nullopt);
    EXPECT_EQ(DBHelper::GetList<DBMediation>().size(), 1u);
    EXPECT_EQ(DBService::getInstance().GetList<DBMediation>().size(), 1u);

    DBHelper::SaveConfigs(RecordList<DBMediation>{});
    EXPECT_TRUE(DBHelper::GetList<DBMediation>().empty());
    EXPECT_TRUE(DBService::getInstance().GetList<DBMediation>().empty());
}

TEST_F(DBHelperTest, GetListNeverFails) {
    DBService::getInstance().CreateTable<TestUidRecord>();
    // The read now hits a missing table. The failure becomes an empty list, so a caller cannot
    // tell it from a table without rows.
    rawExec(R"(drop table "TestUidRecord")");
    EXPECT_TRUE(DBHelper::GetList<TestUidRecord>().empty());
}

TEST_F(DBHelperTest, ClearAllPlayerDataDropsTheCacheAndKeepsConfiguration) {
    DBHelper::SaveConfigs(RecordList<DBMediation>{mediation(1, "a")});
    // Holding this list keeps the old object alive, so the record read later cannot get the same
    // address and the pointer comparison below is reliable.
    auto cached = DBHelper::GetList<DBMediation>();
    DBService::getInstance().InsertNew(std::make_shared<DBUpdateTask>());
    // Loads the task into the cache; without this read, a stale cached row could not show up after
    // the wipe.
    DBHelper::GetList<DBUpdateTask>();

    DBHelper::ClearAllPlayerData();

    // The configuration table loses its cached list too, although its rows stay in the file.
    EXPECT_TRUE(DBHelper::memoryCache.NeedReloadCache<DBMediation>());
    auto reread = DBHelper::GetList<DBMediation>();
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_NE(reread[0], cached[0]) << "read anew from the file";
    EXPECT_TRUE(DBHelper::GetList<DBUpdateTask>().empty());
}

TEST_F(DBHelperTest, WritesRunTheRecordTypesHookWhenRowsWereGiven) {
    DBService::getInstance().CreateTable<TestUidRecord>();
    auto make = [](const char* uid) {
        auto r = std::make_shared<TestUidRecord>();
        r->uid = uid;
        return r;
    };
    // The hook records into static members, which outlive a test, so they are reset first.
    TestUidHooks::keys.clear();
    TestUidHooks::replaces = 0;
    DBHelper::AddNewItems(RecordList<TestUidRecord>{make("a"), make("b")});
    DBHelper::AddNewItem(make("c"));
    // Additions gather their keys across calls, while the replacement below leaves just its own
    // key.
    EXPECT_EQ(TestUidHooks::keys, (std::vector<std::string>{"a", "b", "c"}));
    DBHelper::ReplaceItems(RecordList<TestUidRecord>{make("d")});
    EXPECT_EQ(TestUidHooks::keys, (std::vector<std::string>{"d"}));
    DBHelper::ReplaceItems(RecordList<TestUidRecord>{});
    // An empty replacement still empties the table, but the hook does not run: the count stays at
    // 1 and the last key stays "d".
    EXPECT_EQ(TestUidHooks::replaces, 1) << "no hook for an empty list";
    EXPECT_EQ(TestUidHooks::keys, (std::vector<std::string>{"d"}));
    EXPECT_TRUE(DBService::getInstance().GetList<TestUidRecord>().empty());
}

}  // namespace
