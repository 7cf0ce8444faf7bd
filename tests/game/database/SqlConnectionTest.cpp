// The SQLite layer: a text of several statements is refused before any runs, and the files of a connection
// fail where the fault-injection seam says (open, write, sync), with the last commit kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "engine/storage/FileFaults.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/SqlConnection.h"

namespace {

// Runs SqlConnection against a real database file in a folder made anew for each test. One test
// feeds it texts of several statements, the other makes file operations fail during a commit and
// while opening. Both then read the table back through column(), so a wrong result shows as a
// different joined string.
class SqlConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = savedstate::makeTempFolder("sql-connection");
        file = folder / "plain.db";
    }
    void TearDown() override {
        // Faults are cleared before the folder is removed, so none outlives a test that stopped
        // early.
        engine::clearFileFaults();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Joins the first column of each row, with a semicolon after every value: rows a and b give
    // "a;b;", and an empty string means no rows at all.
    static std::string column(SqlConnection& db, const std::string& sql) {
        auto statement = db.prepare(sql);
        std::string all;
        while (statement.step())
            all += std::string(statement.columnText(0)) + ";";
        return all;
    }
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(SqlConnectionTest, ATextOfSeveralStatementsIsRefusedBeforeAnyRuns) {
    SqlConnection db(file);
    db.exec("create table t (v text)");
    // The second statement varies: another insert, a drop, one behind a comment line, and text
    // that does not parse. The last must be refused too, although its first statement is valid
    // alone.
    const char* refused[] = {
        "insert into t values ('a'); insert into t values ('b')",
        "insert into t values ('a'); drop table t",
        "insert into t values ('a');\n-- note\n insert into t values ('b');",
        "insert into t values ('a'); this is not sql",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db.exec(sql), DBException);
        EXPECT_THROW(db.prepare(sql), DBException);
    }
    // Empty output proves two things: no leading insert ran, and the table was not dropped, since
    // the select would then throw.
    EXPECT_EQ(column(db, "select v from t"), "");
    // One statement with a closing semicolon, blanks or a comment after it runs as before.
    db.exec("insert into t values ('a');");
    db.exec("insert into t values ('b') ;  \n");
    db.exec("insert into t values ('c'); -- the last one");
    EXPECT_EQ(column(db, "select v from t order by v"), "a;b;c;");
}

TEST_F(SqlConnectionTest, InjectedFileFaultsFailTheCallAndKeepTheLastCommit) {
    {
        // This connection closes before any fault is set. WAL mode is stored in the database file,
        // so the later connections use it without asking again.
        SqlConnection db(file);
        db.exec("PRAGMA journal_mode = WAL");
        db.exec("PRAGMA synchronous = FULL");
        db.exec("create table t (v text)");
        db.exec("insert into t values ('kept')");
    }
    struct Case {
        const char* what;
        engine::FileOp op;
        int error;
        int code;  // SQLite's primary result code
    } cases[] = {
        {"no space", engine::FileOp::Write, ENOSPC, 13 /* SQLITE_FULL */},
        {"a write error", engine::FileOp::Write, EIO, 10 /* SQLITE_IOERR */},
        {"a sync error", engine::FileOp::Sync, EIO, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SqlConnection db(file);
        // Unlike the journal mode, this setting belongs to one connection. In WAL mode, FULL syncs
        // the log at each commit; with NORMAL the update could succeed without reaching the sync
        // fault.
        db.exec("PRAGMA synchronous = FULL");
        {
            // The inner block ends the fault before the reads below, which need working files.
            engine::ScopedFileFault fault({c.op, file.filename().string(), c.error});
            try {
                db.exec("update t set v = 'lost'");
                ADD_FAILURE() << "the commit succeeded";
            } catch (const DBException& e) {
                // SQLite keeps the primary code in the low byte of an extended one: a failed write
                // may report 778, which is 3 * 256 + 10, and the mask leaves 10.
                EXPECT_EQ(e.code() & 0xff, c.code) << e.what();
            }
        }
        EXPECT_EQ(column(db, "select v from t"), "kept;");
        // A second connection has to find the same row from the files, independent of what the
        // first one holds in memory.
        SqlConnection other(file);
        EXPECT_EQ(column(other, "select v from t"), "kept;");
        EXPECT_EQ(column(other, "pragma integrity_check"), "ok;");
    }
    engine::ScopedFileFault refused({engine::FileOp::Open, file.filename().string(), EACCES});
    // The braces matter: with parentheses the statement would declare a variable named file
    // instead of opening the database.
    EXPECT_THROW(SqlConnection{file}, DBException);
}

}  // namespace
