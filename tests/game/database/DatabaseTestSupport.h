// Temporary package and data folders for database tests, a shipped file made by the real builder, and
// test-only record types for shapes no built table has.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Folders.h"
#include "engine/time/DateTime.h"
#include "game/database/DBHelper.h"
#include "game/database/RecordFields.h"

class TempFolders {
public:
    TempFolders();
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    std::filesystem::path root, assets, package, data;

    std::filesystem::path shippedFile() const { return package / "qel_database.db"; }
    std::filesystem::path workingFile() const { return data / "qel_database.db"; }
    // Rows of one configuration table for the builder, as the server's JSON array.
    void writeRows(const std::string& table, const std::string& json) const;
    // Builds the package's shipped file; configuration tables without rows ship empty.
    void buildShippedDatabase() const;

private:
    engine::Folders previous_;
};

// A fixture with the working copy opened through the service, as start-up opens it.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on a connection of its own, beside the service's.
    void rawExec(const std::string& sql) const;
    // The first column of every row of a query on a connection of its own, as text ("NULL" for null).
    std::vector<std::string> rawColumn(const std::string& sql) const;

    std::unique_ptr<TempFolders> folders;
};

enum class TestKind : int32_t { None = 0, First = 1, Second = 2 };

struct TestPayload {
    int32_t level = 0;
    std::vector<std::string> tags;

    static const RecordFields<TestPayload>& fields() {
        static const auto list = RecordFields<TestPayload>::plain()
                                     .field("level", &TestPayload::level)
                                     .field("tags", &TestPayload::tags);
        return list;
    }
    bool operator==(const TestPayload&) const = default;
};

// A uid-keyed player-style row with every column type and a JSON column.
struct TestUidRecord {
    std::string uid;
    bool flag = false;
    int32_t count = 7;
    std::optional<int32_t> maybe;
    int64_t big = 0;
    TestKind kind = TestKind::None;
    float scale = 0;
    double ratio = 0;
    std::optional<std::string> note;
    engine::DateTime when;
    std::optional<TestPayload> payload;

    std::string getId() const { return uid; }

    static const RecordFields<TestUidRecord>& fields() {
        static const auto list = RecordFields<TestUidRecord>::table("TestUidRecord")
                                     .key("uid", &TestUidRecord::uid)
                                     .column("flag", &TestUidRecord::flag)
                                     .column("count", &TestUidRecord::count)
                                     .column("maybe", &TestUidRecord::maybe)
                                     .column("big", &TestUidRecord::big)
                                     .column("kind", &TestUidRecord::kind)
                                     .column("scale", &TestUidRecord::scale)
                                     .column("ratio", &TestUidRecord::ratio)
                                     .column("note", &TestUidRecord::note)
                                     .column("when", &TestUidRecord::when)
                                     .jsonColumn("db_payload", "payload", &TestUidRecord::payload);
        return list;
    }
};

// A table without a key.
struct TestKeylessRecord {
    std::optional<std::string> name;
    int32_t value = 0;

    std::string getId() const { return name.value_or(std::string()); }

    static const RecordFields<TestKeylessRecord>& fields() {
        static const auto list = RecordFields<TestKeylessRecord>::table("TestKeylessRecord")
                                     .column("name", &TestKeylessRecord::name)
                                     .column("value", &TestKeylessRecord::value);
        return list;
    }
};

// The keys that DBHelper writes of TestUidRecord reported, as a subsystem's model would keep them.
struct TestUidHooks {
    static inline std::vector<std::string> keys;
    static inline int replaces = 0;
};

template <>
struct DBWriteHooks<TestUidRecord> {
    static void AfterAdd(const RecordList<TestUidRecord>& rows) {
        for (const auto& r : rows)
            TestUidHooks::keys.push_back(r->uid);
    }
    static void AfterReplace(const RecordList<TestUidRecord>& rows) {
        TestUidHooks::keys.clear();
        ++TestUidHooks::replaces;
        AfterAdd(rows);
    }
};
