// Record tables: declarations, column adding, stored values read back, row order and key rules.
#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "game/database/TableMapper.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBUpdateTask.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Checks how record types become SQLite tables and how their rows travel both ways. Most tests
// write through DBService and inspect the result with raw SQL, or write raw SQL and read it
// through DBService, so an error in one direction cannot hide behind the same error in the other.
// The base set-up runs first, then the two test-only tables are created beside the registered
// ones. Keyed, keyless, integer-keyed and text-keyed records are used because replacing, updating
// and deleting depend on the key.
class TableMapperTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        DBService::getInstance().CreateTable<TestUidRecord>();
        DBService::getInstance().CreateTable<TestKeylessRecord>();
    }

    // Returns the create statement as SQLite keeps it in sqlite_master, blanks and line breaks
    // included, or an empty string when the table does not exist.
    std::string schema(const std::string& table) const {
        auto sql = rawColumn("select sql from sqlite_master where type = 'table' and name = '" + table + "'");
        return sql.empty() ? "" : sql.front();
    }

    // Reads one row by its key through the mapper. The result is null when no row matches, so
    // callers assert it before use.
    std::shared_ptr<TestUidRecord> readBack(const std::string& uid) const {
        auto rows = DBService::getInstance().Query<TestUidRecord>(Where().eq("uid", uid));
        return rows.empty() ? nullptr : rows.front();
    }
};

TEST_F(TableMapperTest, CreateStatementsCarryTheExactDeclarations) {
    EXPECT_EQ(schema("DBMediation"),
              "CREATE TABLE \"DBMediation\"(\n\"id\" integer primary key not null ,\n\"version\" integer ,\n"
              "\"placement\" varchar ,\n\"cap\" integer ,\n\"pace\" integer ,\n\"chance\" integer )");
    // Here the integer key also carries autoincrement, which DBMediation's does not; SQLite then
    // never hands out the id of a deleted row again.
    EXPECT_EQ(schema("DBUpdateTask"),
              "CREATE TABLE \"DBUpdateTask\"(\n\"id\" integer primary key autoincrement not null ,\n"
              "\"name_code\" varchar ,\n\"type\" varchar ,\n\"data\" varchar ,\n\"status\" integer ,\n"
              "\"retry_count\" integer )");
    // The key need not be the first column or the one called id: here id is a plain integer and
    // name is the key.
    EXPECT_EQ(schema("DBConfigVersion"),
              "CREATE TABLE \"DBConfigVersion\"(\n\"id\" integer ,\n\"name\" varchar primary key not null ,\n"
              "\"version\" integer ,\n\"config_set_name\" varchar )");
    EXPECT_EQ(schema("TestKeylessRecord"),
              "CREATE TABLE \"TestKeylessRecord\"(\n\"name\" varchar ,\n\"value\" integer )");
}

TEST_F(TableMapperTest, DeclaredTypesFollowTheMemberTypes) {
    // Each line reads name, type, key position, not-null flag. Only uid ends in "1 1"; the
    // optional members and the plain ones are declared alike, so a column's type does not show
    // whether its member may be empty. The notnull column is quoted because the word is an SQLite
    // keyword.
    EXPECT_EQ(rawColumn("select name || ' ' || lower(type) || ' ' || pk || ' ' || \"notnull\" "
                        "from pragma_table_info('TestUidRecord')"),
              (std::vector<std::string>{"uid varchar 1 1", "flag integer 0 0", "count integer 0 0",
                                        "maybe integer 0 0", "big bigint 0 0", "kind integer 0 0",
                                        "scale float 0 0", "ratio float 0 0", "note varchar 0 0",
                                        "when datetime 0 0", "db_payload varchar 0 0"}));
}

TEST_F(TableMapperTest, AnOlderFileGainsNewColumnsAndKeepsDroppedOnes) {
    // Builds the table as an older file might have it: a known column in other letter case, one
    // the record does not have, and nine of the record's eleven columns absent.
    rawExec(R"(drop table "TestUidRecord";
               create table "TestUidRecord"("uid" varchar primary key not null , "COUNT" integer , "legacy" varchar );
               insert into "TestUidRecord" values ('u1', 4, 'old');)");

    // On an existing table this call only adds what is missing. Creating the table afresh would
    // lose the row u1.
    DBService::getInstance().CreateTable<TestUidRecord>();

    auto columns = rawColumn("select name from pragma_table_info('TestUidRecord')");
    // Added columns go to the end in the record's order, so the column order differs from that of
    // a new table. COUNT must not gain a second column named count.
    EXPECT_EQ(columns, (std::vector<std::string>{"uid", "COUNT", "legacy", "flag", "maybe", "big", "kind",
                                                 "scale", "ratio", "note", "when", "db_payload"}));
    auto row = readBack("u1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->count, 4);  // column names match without regard to case
    row->count = 5;
    DBService::getInstance().UpdateItem(row);  // an update leaves the column the record no longer has alone
    EXPECT_EQ(rawColumn(R"(select COUNT || ' ' || legacy from "TestUidRecord")"),
              std::vector<std::string>{"5 old"});
}

TEST_F(TableMapperTest, StoredValuesReadBack) {
    auto record = std::make_shared<TestUidRecord>();
    record->uid = "u1";
    record->flag = true;
    record->count = 12;
    // 2 to the power of 40 does not fit in 32 bits, so a column read or bound as a 32-bit integer
    // would fail here.
    record->big = 1LL << 40;
    record->kind = TestKind::Second;
    // 0.1 has no exact binary form, so the float and the double nearest to it differ. Widening a
    // float is exact, and narrowing it again gives the same float, which allows the plain equality
    // check below.
    record->scale = 0.1f;
    record->ratio = 2.5;
    record->note = "hi";
    // The 750 milliseconds and the Utc kind are there to be lost: the column text stops at the
    // seconds and names no zone.
    record->when = DateTime(2024, 3, 5, 14, 7, 9, 750, DateTimeKind::Utc);
    record->payload = TestPayload{3, {"a", "b"}};
    DBService::getInstance().AddNewItem(record);

    // Looks at the stored form itself: the enum as its number 2, the payload as compact JSON text.
    // The column called when is quoted because it is an SQL keyword.
    EXPECT_EQ(rawColumn(R"(select "when" || '|' || kind || '|' || db_payload from "TestUidRecord")"),
              std::vector<std::string>{R"(2024-03-05 14:07:09|2|{"level":3,"tags":["a","b"]})"});
    auto back = readBack("u1");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->count, 12);
    EXPECT_EQ(back->big, 1LL << 40);
    EXPECT_EQ(back->kind, TestKind::Second);
    EXPECT_EQ(back->scale, 0.1f);  // stored widened, read back narrowed
    EXPECT_EQ(back->ratio, 2.5);
    EXPECT_EQ(back->note, "hi");
    // The whole second, no zone.
    EXPECT_EQ(back->when, DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(back->when.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(back->payload, (TestPayload{3, {"a", "b"}}));
}

TEST_F(TableMapperTest, RawColumnValuesReadBackByTheRules) {
    struct Case {
        const char* columns;
        const char* values;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*check)(const TestUidRecord&);
    } cases[] = {
        {"flag", "2", [](const TestUidRecord& r) { EXPECT_FALSE(r.flag) << "only exactly 1 is true"; }},
        {"flag", "1", [](const TestUidRecord& r) { EXPECT_TRUE(r.flag); }},
        {"count", "NULL",
         [](const TestUidRecord& r) { EXPECT_EQ(r.count, 7) << "NULL keeps the constructor value"; }},
        {"maybe", "NULL", [](const TestUidRecord& r) { EXPECT_FALSE(r.maybe.has_value()); }},
        {"note", "NULL", [](const TestUidRecord& r) { EXPECT_FALSE(r.note.has_value()); }},
        {"db_payload", "'null'", [](const TestUidRecord& r) { EXPECT_FALSE(r.payload.has_value()); }},
        {"\"when\"", "'2024-03-05 14:07:09'",
         [](const TestUidRecord& r) { EXPECT_EQ(r.when, DateTime(2024, 3, 5, 14, 7, 9)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.columns) + " = " + c.values);
        // Emptying the table first frees the key u for the next case. The insert names only uid
        // and the column under test, so the record's other columns are NULL in every case and
        // reading must cope with that as well.
        rawExec(std::string(R"(delete from "TestUidRecord"; insert into "TestUidRecord"(uid, )") + c.columns +
                ") values ('u', " + c.values + ")");
        auto row = readBack("u");
        ASSERT_TRUE(row);
        c.check(*row);
    }
}

// Keeps the order of the rows, so comparing the result checks their sequence and not just which
// ones are present.
std::vector<std::string> uids(const RecordList<TestUidRecord>& rows) {
    std::vector<std::string> result;
    for (const auto& r : rows)
        result.push_back(r->uid);
    return result;
}

TEST_F(TableMapperTest, ReplacingKeepsAnIdRowInPlaceAndMovesAUidRowToTheEnd) {
    auto& db = DBService::getInstance();
    for (int id : {1, 2, 3})
        db.AddNewItem(std::make_shared<DBMediation>(DBMediation{id, 0, "p" + std::to_string(id), 0, 0, 0}));
    // Adding a key that is already stored replaces the row: version goes from 0 to 9 and the count
    // stays 3. An integer primary key is SQLite's own rowid, so the new row takes the old one's
    // place.
    db.AddNewItem(std::make_shared<DBMediation>(DBMediation{1, 9, "p1", 0, 0, 0}));
    auto mediations = db.GetList<DBMediation>();
    ASSERT_EQ(mediations.size(), 3u);
    EXPECT_EQ(mediations[0]->id, 1);
    EXPECT_EQ(mediations[0]->version, 9);

    for (const char* uid : {"a", "b", "c"}) {
        auto row = std::make_shared<TestUidRecord>();
        row->uid = uid;
        db.AddNewItem(row);
    }
    // A text key is separate from the rowid. Replacing a removes the first row and inserts one
    // with a new, higher rowid, so a, b, c becomes b, c, a. Code that relies on the order of such
    // a table must expect this.
    auto again = std::make_shared<TestUidRecord>();
    again->uid = "a";
    db.AddNewItem(again);
    EXPECT_EQ(uids(db.GetList<TestUidRecord>()), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(TableMapperTest, AKeylessTableAppendsAndRefusesKeyOperations) {
    auto& db = DBService::getInstance();
    auto row = std::make_shared<TestKeylessRecord>(TestKeylessRecord{"x", 1});
    db.AddNewItem(row);
    // The same object is added twice on purpose: with no key there is nothing to conflict with, so
    // the second call makes a second row.
    db.AddNewItem(row);
    EXPECT_EQ(db.GetList<TestKeylessRecord>().size(), 2u);

    // Written as try and catch instead of EXPECT_THROW because the message is compared too; it
    // must name the table and the refused operation.
    try {
        db.UpdateItem(row);
        FAIL() << "update without a key";
    } catch (const DBException& e) {
        EXPECT_STREQ(e.what(), "Cannot update TestKeylessRecord: it has no PK");
    }
    try {
        db.DeleteItem(row);
        FAIL() << "delete without a key";
    } catch (const DBException& e) {
        EXPECT_STREQ(e.what(), "Cannot delete TestKeylessRecord: it has no PK");
    }
}

TEST_F(TableMapperTest, UpdateAndDeleteByKeyPlainInsertRefusesADuplicate) {
    auto& db = DBService::getInstance();
    auto row = std::make_shared<DBMediation>(DBMediation{4, 1, "home", 1, 2, 3});
    db.InsertNew(row);
    // InsertNew differs from AddNewItem in this: a key already in the table throws instead of
    // replacing the row. The first row stays, and the update below works on it.
    EXPECT_THROW(db.InsertNew(row), DBException);

    row->cap = 10;
    db.UpdateItem(row);
    auto stored = db.QueryFirst<DBMediation>(Where().eq("id", 4));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cap, 10);

    // The stored row is found by the object's key, id 4.
    db.DeleteItem(row);
    EXPECT_TRUE(db.GetList<DBMediation>().empty());
}

TEST_F(TableMapperTest, QueriesRefuseUnknownColumns) {
    // SQL can bind a value as a parameter but not a column name, which becomes part of the
    // statement text. This name is no column of DBMediation, so the query has to throw.
    EXPECT_THROW(DBService::getInstance().Query<DBMediation>(Where().eq("placement; drop table x", 1)),
                 DBException);
}

}  // namespace
