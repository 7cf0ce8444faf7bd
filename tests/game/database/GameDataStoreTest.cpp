// Covers the cached game-data and player rows: reads by player id, the saving moments and the coalesced
// write, failed writes (also file faults injected mid-save, and a full disk told once per streak of failed
// writes), an unreadable stored row that nothing may replace, player-data clears, replacement from the
// server, the player row without its session token and the kept copy that takes back in-place changes of the
// cached row only.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"
#include "game/account/OfflineMgr.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/StorageCalls.h"
#include "game/database/records/BaseRewardData.h"

namespace {

using Status = DBHelper::GameDataRead::Status;

// Drives the cached rows through saves, failures and reopenings, and compares what the cache
// returns with what the database file holds. A test changes a row in place, asks for a forced or
// an unforced save, and steps simulated frames, in which the delayed write runs; stored() then
// reads the result past the cache. openDatabase() drops the cached rows, so the next read has to
// come from the file. Injected file faults or a refusing trigger make writes fail, while the log
// capture and StorageFullCounts show what was reported.
class GameDataStoreTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        // Reads pick the row by this preference, so it has to name the player that newRow() uses
        // by default.
        engine::preferences().SetString("game_player_id", "p1");
    }

    // A new record starts with gold 500 and ruby 150; the tests below rely on these as the values
    // of a first save.
    std::shared_ptr<DBGameData> newRow(const std::string& player = "p1") {
        auto row = DBGameData::NewGameData();
        row->playerUid = player;
        return row;
    }

    // What the file holds, read on a connection of its own: column `column` of every game-data row.
    std::vector<std::string> stored(const std::string& column) {
        // A separate connection sees committed data only, so a value that exists just in the
        // cached row or in an unfinished transaction does not show up here.
        SqlConnection raw(dbFile);
        auto statement = raw.prepare("select \"" + column + "\" from \"DBGameData\" order by rowid");
        std::vector<std::string> values;
        // Values come back as SQLite's text form: a gold of 500 reads as "500.0", which is why the
        // expectations carry a decimal.
        while (statement.step())
            values.emplace_back(statement.columnType(0) == SqlValueType::Null ? "NULL"
                                                                              : statement.columnText(0));
        return values;
    }
};

TEST_F(GameDataStoreTest, ReadsTheCurrentPlayersRow) {
    EXPECT_EQ(DBHelper::ReadGameData().status, Status::Missing);
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    EXPECT_EQ(DBHelper::GetGameData(), row);
    openDatabase();
    auto read = DBHelper::ReadGameData();
    EXPECT_EQ(read.status, Status::Loaded);
    ASSERT_TRUE(read.row);
    EXPECT_EQ(read.row->uid, row->uid);
    EXPECT_EQ(read.row->gold, 500);
    EXPECT_EQ(DBHelper::GetGameData(), read.row);  // cached
    // The cached row belongs to p1. Once the preference names another player it must not be handed
    // out, and the file has no row for that player either.
    engine::preferences().SetString("game_player_id", "someone-else");
    EXPECT_FALSE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::ReadGameData().status, Status::Missing);
}

// Gold is set to 1 and raised ten times, so the row ends at 11 while the file keeps the 500 of the
// forced save. The ten steps add up to 1.0 simulated second, before the write is due; the further
// second takes the clock past it. The delay therefore has to lie between these two points for the
// test to hold.
TEST_F(GameDataStoreTest, UnforcedSaveWaitsForTheCoalescedWrite) {
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    row->gold = 1;
    for (int i = 0; i < 10; ++i) {
        row->gold += 1;
        DBHelper::SaveGameData(row, false);
        frames.step(0.1);
    }
    EXPECT_EQ(frames.scheduler.pendingDelayedCalls(), 1u);  // one write for all ten changes
    EXPECT_EQ(stored("gold"), std::vector<std::string>{"500.0"});
    frames.run(1.0);
    EXPECT_EQ(stored("gold"), std::vector<std::string>{"11.0"});
    EXPECT_EQ(frames.scheduler.pendingDelayedCalls(), 0u);
}

// With a delay of 0.5, nothing may be stored after 0.4 seconds, and the row must be there after
// 0.6.
TEST_F(GameDataStoreTest, WriteDelayIsASetting) {
    DBHelper::SetGameDataWriteDelay(0.5);
    auto row = newRow();
    DBHelper::SaveGameData(row, false);
    frames.run(0.4);
    EXPECT_TRUE(stored("uid").empty());
    frames.run(0.2);
    EXPECT_EQ(stored("uid").size(), 1u);
}

TEST_F(GameDataStoreTest, AChangeNeverWrittenIsLostButTheOldRowStays) {
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    // No frame runs between this change and the reopening, so 77 exists only in the cached row and
    // 500 is what the file can give back.
    row->gold = 77;
    DBHelper::SaveGameData(row, false);
    openDatabase();  // the process ended before the write
    EXPECT_EQ(DBHelper::GetGameData()->gold, 500);
}

TEST_F(GameDataStoreTest, SavingNoRowClearsTheCacheAndWritesNothing) {
    DBHelper::SaveGameData(newRow(), true);
    DBHelper::SaveGameData(nullptr, true);
    EXPECT_EQ(stored("uid").size(), 1u);
    EXPECT_EQ(frames.scheduler.pendingDelayedCalls(), 0u);
    // With no row cached there is nothing to write, and that counts as success.
    EXPECT_TRUE(DBHelper::PersitGameData());
}

TEST_F(GameDataStoreTest, AFailedWriteIsLoggedAndRetried) {
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    // The trigger fires on inserts and still stops the save of a row that is already stored,
    // because saving goes through an insert. It is created on the service's own connection, after
    // the first save, so that one still succeeds.
    DBService::getInstance().GetConnection().exec(
        R"(create trigger refuse before insert on "DBGameData" begin select raise(abort, 'disk full'); end;)");
    engine::log::Capture log;
    row->ruby = 5;
    DBHelper::SaveGameData(row, false);
    frames.run(2.1);
    EXPECT_TRUE(log.contains("Game data could not be saved"));
    EXPECT_EQ(stored("ruby"), std::vector<std::string>{"150.0"});
    // The cached row must survive the failure: it holds the only copy of ruby 5 until a write
    // succeeds.
    EXPECT_EQ(DBHelper::GetGameData(), row);  // still cached for the next try
    DBService::getInstance().GetConnection().exec(R"(drop trigger refuse)");
    // No new save is requested here. The failed coalesced write has scheduled its own retry, which
    // runs within these 2.1 seconds.
    frames.run(2.1);
    EXPECT_EQ(stored("ruby"), std::vector<std::string>{"5.0"});
    EXPECT_TRUE(log.contains("saved again"));
}

// Each case starts from the value the previous one stored. In the first, the file holds 150.0 and
// the row moves to 151; the faulted write must leave 150.0 readable, and the retry stores 151.0,
// which is the good value of the second case. The last two numbers of a fault are how many
// matching operations pass first and how many then fail.
TEST_F(GameDataStoreTest, AFileFaultMidSaveKeepsTheLastGoodRowAndTheSaveIsRetried) {
    struct Case {
        const char* what;
        engine::FileFault fault;
    } cases[] = {
        {"no space after the first write of the commit", {engine::FileOp::Write, "test.db", ENOSPC, 1, 1}},
        {"an I/O error on the first write", {engine::FileOp::Write, "test.db", EIO, 0, 1}},
        {"the commit's sync fails", {engine::FileOp::Sync, "test.db", EIO, 0, 1}},
    };
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    int32_t ruby = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string good = fmt::format("{}.0", ruby);
        ASSERT_EQ(stored("ruby"), std::vector<std::string>{good});
        engine::ScopedFileFault fault(c.fault);
        engine::log::Capture log;
        row->ruby = ++ruby;
        DBHelper::SaveGameData(row, false);
        frames.run(2.1);
        // Exactly one hit shows that the fault struck during this save and that no second try ran
        // within the 2.1 seconds.
        EXPECT_EQ(engine::fileFaultHits(), 1);
        EXPECT_TRUE(log.contains("Game data could not be saved"));
        EXPECT_EQ(stored("ruby"), std::vector<std::string>{good});
        {
            // Checked between the failure and the retry, since a later successful write could hide
            // damage left by the broken commit.
            SqlConnection raw(dbFile);
            auto check = raw.prepare("pragma integrity_check");
            ASSERT_TRUE(check.step());
            EXPECT_EQ(check.columnText(0), "ok");
        }
        // The fault is spent: the retry a write delay later goes through.
        frames.run(2.1);
        EXPECT_EQ(stored("ruby"), std::vector<std::string>{fmt::format("{}.0", ruby)});
        EXPECT_TRUE(log.contains("saved again"));
        engine::clearFileFaults();
    }
}

// Both counters are globals because the installed answers are lambdas without captures. They are
// shared, so only one StorageFullCounts should live at a time.
int storageFullTellings = 0;
int savesAgainAfterTelling = 0;

// Counts what the store tells the interface while it lives, in place of the notice.
class StorageFullCounts {
public:
    // install() returns the answer it replaces, which is kept for the destructor. The counters go
    // back to zero here, so a test does not see the counts of an earlier one.
    StorageFullCounts()
        : previousTells_(StorageCalls::TellsStorageFull.install([] { ++storageFullTellings; })),
          previousAgain_(StorageCalls::SavesAgain.install([] { ++savesAgainAfterTelling; })) {
        storageFullTellings = 0;
        savesAgainAfterTelling = 0;
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests get the former answers
    // back.
    ~StorageFullCounts() {
        StorageCalls::TellsStorageFull.install(previousTells_);
        StorageCalls::SavesAgain.install(previousAgain_);
    }
    StorageFullCounts(const StorageFullCounts&) = delete;
    StorageFullCounts& operator=(const StorageFullCounts&) = delete;
    int told() const { return storageFullTellings; }
    int savedAgain() const { return savesAgainAfterTelling; }

private:
    UpCall<void()>::Answer previousTells_;
    UpCall<void()>::Answer previousAgain_;
};

TEST_F(GameDataStoreTest, AFullDiskIsToldAndLoggedOncePerStreakAndTheNextSaveGoesThroughWhenSpaceReturns) {
    StorageFullCounts counts;
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    engine::log::Capture log;
    for (int32_t streak = 1; streak <= 2; ++streak) {
        SCOPED_TRACE(streak);
        engine::clearFileFaults();
        {
            // Without the two trailing numbers the fault keeps failing matching writes until it
            // goes out of scope, which stands for a disk that stays full.
            engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC});
            row->ruby = 1000 + streak;
            DBHelper::SaveGameData(row, false);
            frames.run(60.0);  // the coalesced write tries again every write delay
            DBHelper::ForceSaveGameData();
            DBHelper::PersitGameData();
            // Many hits prove that the retries went on for the whole minute, so the single notice
            // and log line per streak come from suppression and not from a lack of tries.
            EXPECT_GT(engine::fileFaultHits(), 25);
            EXPECT_EQ(counts.told(), streak);
            EXPECT_EQ(log.count("Game data could not be saved: database or disk is full"),
                      static_cast<size_t>(streak));
            // The file holds the last value that got through: 150.0 during the first streak,
            // 1001.0 from the first recovery during the second.
            EXPECT_EQ(stored("ruby"), std::vector<std::string>{streak == 1 ? "150.0" : "1001.0"});
            EXPECT_EQ(DBHelper::GetGameData(), row);
        }
        // Nothing has been saved in this streak yet, so the count is still that of the earlier
        // streaks: 0, then 1.
        EXPECT_EQ(counts.savedAgain(), streak - 1);
        // Space is back: the pending coalesced write stores the row as it stands now.
        row->gold = 2000 + streak;
        frames.run(2.1);
        EXPECT_EQ(stored("ruby"), std::vector<std::string>{fmt::format("{}.0", 1000 + streak)});
        // Gold was changed without a save request after it. It reaches the file, as 2001.0 and
        // then 2002.0, because the write takes the cached row when it runs.
        EXPECT_EQ(stored("gold"), std::vector<std::string>{fmt::format("{}.0", 2000 + streak)});
        EXPECT_EQ(log.count("Game data saved again after"), static_cast<size_t>(streak));
        EXPECT_EQ(counts.savedAgain(), streak);
        EXPECT_EQ(frames.scheduler.pendingDelayedCalls(), 0u);
    }
}

TEST_F(GameDataStoreTest, AStreakLogsEachDistinctErrorOnceAndTellsOnlyOfAFullDisk) {
    StorageFullCounts counts;
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    engine::log::Capture log;
    row->ruby = 9;
    DBHelper::SaveGameData(row, false);
    // The error changes within the streak and comes back: each is logged once.
    for (const int error : {EIO, ENOSPC, EIO, ENOSPC}) {
        SCOPED_TRACE(error);
        // No frame runs between the end of one fault and the start of the next, so no try can
        // succeed in between and all four errors belong to one streak. Four phases with two
        // distinct errors give two log lines, one of them for the full disk.
        engine::ScopedFileFault fault({engine::FileOp::Write, "test.db", error});
        frames.run(10.0);
    }
    EXPECT_EQ(log.count("Game data could not be saved"), 2u);
    EXPECT_EQ(log.count("Game data could not be saved: database or disk is full"), 1u);
    EXPECT_EQ(counts.told(), 1);
    frames.run(2.1);
    EXPECT_EQ(stored("ruby"), std::vector<std::string>{"9.0"});
    EXPECT_EQ(log.count("Game data saved again after"), 1u);
    EXPECT_EQ(counts.savedAgain(), 1);

    // A streak of other errors tells nothing, and its end has no notice to drop.
    {
        // The streak before has ended, so this one starts afresh. Both counts must stay at 1,
        // although the write fails for ten seconds and then succeeds.
        engine::ScopedFileFault broken({engine::FileOp::Write, "test.db", EIO});
        row->ruby = 10;
        DBHelper::SaveGameData(row, false);
        frames.run(10.0);
    }
    frames.run(2.1);
    EXPECT_EQ(stored("ruby"), std::vector<std::string>{"10.0"});
    EXPECT_EQ(counts.told(), 1);
    EXPECT_EQ(counts.savedAgain(), 1);
}

// Unlike the coalesced write, a failed forced save leaves nothing pending, so the caller can still
// take its change back. Gold 321 fails once, and ten seconds later the file still holds 500.0. The
// failure does open a streak: the later successful save reports that saving works again.
TEST_F(GameDataStoreTest,
       AFailedForcedSaveSchedulesNoWriteOfItsOwnAndTheNextSaveRequestStoresTheRowAsItStands) {
    StorageFullCounts counts;
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    {
        engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC, 0, 1});
        row->gold = 321;
        DBHelper::ForceSaveGameData();
        EXPECT_EQ(engine::fileFaultHits(), 1);
    }
    EXPECT_EQ(counts.told(), 1);
    EXPECT_EQ(frames.scheduler.pendingDelayedCalls(), 0u);
    frames.run(10.0);
    EXPECT_EQ(stored("gold"), std::vector<std::string>{"500.0"});
    // What the caller did meanwhile (a change taken back) is what the next save stores.
    row->gold = 500;
    row->ruby = 7;
    DBHelper::SaveGameData(row, false);
    frames.run(2.1);
    EXPECT_EQ(stored("gold"), std::vector<std::string>{"500.0"});
    EXPECT_EQ(stored("ruby"), std::vector<std::string>{"7.0"});
    EXPECT_EQ(counts.savedAgain(), 1);
}

// The table column keeps whole seconds and no kind, so 14:07:09.750 Utc returns as 14:07:09
// Unspecified. The same moment inside the JSON column keeps both its milliseconds and its kind.
// Reopening matters, as the cached row would still hold the full value.
TEST_F(GameDataStoreTest, DateFractionsStayOnlyInsideTheJsonColumn) {
    auto row = newRow();
    row->createdAt = engine::DateTime(2024, 3, 5, 14, 7, 9, 750, engine::DateTimeKind::Utc);
    row->data->init_time = row->createdAt;
    DBHelper::SaveGameData(row, true);
    openDatabase();
    auto read = DBHelper::GetGameData();
    EXPECT_EQ(read->createdAt, engine::DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(read->createdAt.Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_EQ(read->data->init_time, row->createdAt);
    EXPECT_EQ(read->data->init_time.Kind(), engine::DateTimeKind::Utc);
}

// The progress text is an empty JSON object, so fields missing from it take the defaults of a new
// record. The insert leaves out stamina, which reads as no value.
TEST_F(GameDataStoreTest, EmptyProgressTextReadsAsANewRecord) {
    DBService::getInstance().GetConnection().exec(
        R"(insert into "DBGameData"("uid", "playerUid", "gold", "db_data") values ('g1', 'p1', 9, '{}'))");
    auto read = DBHelper::GetGameData();
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->data);
    EXPECT_EQ(read->data->current_hero_name_code, "Knight");
    EXPECT_FALSE(read->stamina);
}

// Leaves a stored row whose progress JSON parses but cannot be read into the record. The damage is
// done before the reopening, which drops the good cached row; otherwise reads would never touch
// the file. The damaged text is kept to show later that nobody rewrote it.
class UnreadableGameDataTest : public GameDataStoreTest {
protected:
    void SetUp() override {
        GameDataStoreTest::SetUp();
        DBHelper::SaveGameData(newRow(), true);
        DBService::getInstance().GetConnection().exec(
            R"(update "DBGameData" set "db_data" = '{"main_upgrade": "ATK", "rune": 40}')");
        before = stored("db_data");
        openDatabase();
    }
    std::vector<std::string> before;
};

TEST_F(UnreadableGameDataTest, IsAnErrorNotAMissingRow) {
    engine::log::Capture log;
    auto read = DBHelper::ReadGameData();
    // Unreadable has to differ from Missing: a caller that took this for a missing row would
    // create a new one over the player's progress.
    EXPECT_EQ(read.status, Status::Unreadable);
    EXPECT_NE(read.error.find("main_upgrade"), std::string::npos);
    EXPECT_FALSE(DBHelper::GetGameData());
    EXPECT_TRUE(DBHelper::IsGameDataUnreadable());
    EXPECT_TRUE(log.contains("The saved game could not be read"));
    EXPECT_NE(DBHelper::GameDataUnreadableMessage().find("could not be read"), std::string::npos);
}

// Every read retries the file while the row stays unreadable; the failure is logged once, not per read.
TEST_F(UnreadableGameDataTest, RepeatedReadsLogTheFailureOnce) {
    engine::log::TestModeLog testLog;
    engine::log::Capture log;
    for (int read = 0; read < 4; ++read)
        EXPECT_FALSE(DBHelper::GetGameData());
    // One failure produces two messages, and each appears once after four reads.
    EXPECT_EQ(log.count("The saved game could not be read"), 1u);
    EXPECT_EQ(log.count("GameData fail"), 1u);
}

TEST_F(UnreadableGameDataTest, NothingReplacesOrDeletesTheRow) {
    // Reading first means that the calls below meet a row already found unreadable.
    EXPECT_EQ(DBHelper::ReadGameData().status, Status::Unreadable);
    EXPECT_THROW(OfflineMgr::InitData(""), DBException);
    EXPECT_THROW(DBHelper::ClearAllPlayerData(), DBException);
    EXPECT_THROW(DBHelper::ReplaceGameData(newRow()), DBException);
    // These saves do not throw; they must simply leave the file alone. The three seconds of frames
    // give a wrongly scheduled write time to run.
    DBHelper::SaveGameData(newRow(), true);
    DBHelper::SaveGameData(newRow(), false);
    frames.run(3);
    DBHelper::ForceSaveGameData();
    EXPECT_EQ(stored("db_data"), before);
    // The refused InitData must not have changed the current player either.
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), "p1");
}

TEST_F(GameDataStoreTest, ClearingPlayerDataForgetsTheCachedRows) {
    auto row = newRow();
    DBHelper::SaveGameData(row, true);
    auto player = std::make_shared<DBPlayer>();
    player->uid = "p1";
    DBHelper::SavePlayer(player);
    ASSERT_EQ(DBHelper::GetPlayer(), player);
    row->gold = 12345;
    // Leaves a coalesced write pending when the data is cleared. The forced save and the frames
    // afterwards give both write paths a chance to bring the old row back.
    DBHelper::SaveGameData(row, false);
    DBHelper::ClearAllPlayerData();
    DBHelper::ForceSaveGameData();
    frames.run(3);
    EXPECT_TRUE(stored("uid").empty());  // the old progress was not written back
    EXPECT_FALSE(DBHelper::GetPlayer());
    EXPECT_FALSE(DBHelper::GetGameData());
}

TEST_F(GameDataStoreTest, AKeptCopyTakesBackInPlaceChangesOfItsOwnRowOnly) {
    auto row = newRow();
    row->gold = 500;
    DBHelper::SaveGameData(row, true);
    DBHelper::KeepGameDataCopy();
    row->gold = 1;
    // The kept copy covers the nested progress record as well as the row's own columns.
    row->data->ruby_spent = 70;
    ASSERT_TRUE(DBHelper::RestoreGameDataCopy(row));
    EXPECT_EQ(DBHelper::GetGameData(), row) << "put back in place";
    EXPECT_EQ(row->gold, 500);
    ASSERT_TRUE(row->data);
    EXPECT_EQ(row->data->ruby_spent, 0);
    row->gold = 2;
    EXPECT_FALSE(DBHelper::RestoreGameDataCopy(row)) << "a copy is put back once";
    EXPECT_EQ(row->gold, 2);

    // A copy is not put back after it was dropped, into another row, or once another row is cached: an old
    // copy would lose what changed since.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<DBGameData>()> after;  // the row handed back
    } cases[] = {
        {"dropped",
         [&] {
             DBHelper::DropGameDataCopy();
             return row;
         }},
        {"another row", [&] { return newRow(); }},
        {"another row cached",
         [&] {
             // The original row is cached again before the restore, so it is the change of cached
             // row in between that voids the copy.
             DBHelper::SaveGameData(newRow(), false);
             DBHelper::SaveGameData(row, false);
             return row;
         }},
        {"the cached rows forgotten",
         [&] {
             // Here too the same row is cached again, yet the copy made before the cache was
             // forgotten must not be used.
             DBHelper::ForgetCachedPlayerRows();
             DBHelper::SaveGameData(row, false);
             return row;
         }},
    };
    for (const auto& c : cases) {
        DBHelper::SaveGameData(row, false);
        row->gold = 300;
        DBHelper::KeepGameDataCopy();
        row->gold = 3;
        const auto handed = c.after();
        // Recorded just before the refused restore, which must change nothing: the test's own row
        // stays at 3 and does not return to 300, and a new row stays at 500.
        const double gold = handed->gold;
        EXPECT_FALSE(DBHelper::RestoreGameDataCopy(handed)) << c.what;
        EXPECT_EQ(handed->gold, gold) << c.what;
    }
}

TEST_F(GameDataStoreTest, ReplacingLeavesOnlyTheServersRow) {
    DBHelper::SaveGameData(newRow(), true);
    DBHelper::SaveGameData(newRow("old-player"), true);
    auto server = newRow();
    server->gold = 4242;
    DBHelper::ReplaceGameData(server);
    // stored() lists the rows of all players, so a leftover from p1 or old-player would show as a
    // second value.
    EXPECT_EQ(stored("gold"), std::vector<std::string>{"4242.0"});
    EXPECT_EQ(DBHelper::GetGameData(), server);
}

TEST_F(GameDataStoreTest, PlayerRowNeverStoresTheSessionToken) {
    auto player = std::make_shared<DBPlayer>();
    player->uid = "p1";
    player->username = "Ann";
    player->session_token = "secret-token";
    DBHelper::SavePlayer(player);
    SqlConnection raw(dbFile);
    // max() skips nulls, so a null result means no row has a token. The count of 1 rules out that
    // it is null merely because the table is empty.
    auto statement = raw.prepare(R"(select count(*), max("session_token") from "DBPlayer")");
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(statement.columnInt64(0), 1);
    EXPECT_EQ(statement.columnType(1), SqlValueType::Null);
    DBHelper::SavePlayer(nullptr);  // clears the cached row only
    auto read = DBHelper::GetPlayer();
    ASSERT_TRUE(read);
    // A different object shows that the row was read from the file and not taken from the cache.
    EXPECT_NE(read, player);
    EXPECT_EQ(read->username, "Ann");
}

TEST_F(GameDataStoreTest, GrantedRowsAreStored) {
    BaseRewardData grant;
    auto gear = std::make_shared<DBPlayerEquipmentItem>();
    gear->uid = "e1";
    grant.equipments.push_back(gear);
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = "g1";
    grant.gloves.push_back(gloves);
    DBHelper::SaveBaseReward(&grant);
    // A null grant is accepted and does nothing.
    DBHelper::SaveBaseReward(nullptr);
    openDatabase();
    EXPECT_TRUE(DBHelper::GetItemById<DBPlayerEquipmentItem>("e1"));
    EXPECT_TRUE(DBHelper::GetItemById<DBPlayerGloves>("g1"));
    EXPECT_TRUE(DBHelper::GetList<DBPlayerHero>().empty());
}

TEST_F(GameDataStoreTest, GrantedRowsAreStoredFromAWorker) {
    auto grant = std::make_shared<BaseRewardData>();
    auto gear = std::make_shared<DBPlayerEquipmentItem>();
    gear->uid = "e2";
    grant->equipments.push_back(gear);
    // The hero list is optional and has to be created before a hero can be added.
    grant->unlock_heros.emplace();
    auto hero = std::make_shared<DBPlayerHero>();
    hero->uid = "h2";
    grant->unlock_heros->push_back(hero);
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = "g2";
    grant->gloves.push_back(gloves);
    bool done = false;
    // The grant and the flag are passed as parameters, which live in the coroutine's frame, while
    // captures would die with the temporary lambda. The flag is a reference, so the test has to
    // outlast the task.
    frames.scheduler.spawn([](std::shared_ptr<BaseRewardData> g, bool& finished) -> engine::Task<void> {
        co_await DBHelper::SaveBaseRewardAsync(g);
        finished = true;
    }(grant, done));
    // The worker runs in real time, so each round waits up to 10 ms for it before stepping a
    // frame. The limit of 500 rounds, about five seconds of waiting, turns a hang into a failure.
    for (int i = 0; i < 500 && !done; ++i) {
        frames.scheduler.waitForMainThreadWork(std::chrono::milliseconds(10));
        frames.step(0.01);
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(DBHelper::GetItemById<DBPlayerEquipmentItem>("e2"));
    EXPECT_TRUE(DBHelper::GetItemById<DBPlayerHero>("h2"));
    EXPECT_FALSE(DBHelper::GetItemById<DBPlayerGloves>("g2"));  // this variant leaves gloves out
}

}  // namespace
