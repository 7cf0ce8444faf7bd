// Covers the app's start and exit with the player's saved state: a first start with the guest road makes the
// guest from the shipped file, a later one keeps it, the start alone makes no player, lost preferences never
// cost the player, an unreadable save or one of several players stops the start untouched, files stay
// private.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "game/database/DBTables.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/startup/GameBoot.h"

namespace {

// Starts and stops the game against a real database and preferences file, damages one of them in
// between and checks what the next start makes of it. The usual path is startAsGuest, then Stop,
// then a change through a raw connection or a file write, then another start. Stop comes before
// the damage so that data held in memory is not written over it. Comparisons use text read on
// separate connections, so they show what is on disk and not what the cache holds.
class GameBootTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        DBService::Shutdown();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
        working = folder / "data" / DBService::DB_FILE_NAME;
    }
    void TearDown() override {
        GameBoot::Stop();
        SavedStateTest::TearDown();
    }

    static unsigned modeOf(const std::filesystem::path& file) {
        struct stat info {};
        // A file that cannot be examined gives 0, which differs from the 0600 the tests expect, so
        // a missing file fails the check.
        if (::stat(file.c_str(), &info) != 0) return 0;
        // The mask keeps the nine permission bits and drops the file type: a regular file with
        // st_mode 0100600 gives 0600.
        return info.st_mode & 0777;
    }

    // Every row of every player table, read on a connection of its own, column by column.
    std::string playerRows() const {
        SqlConnection raw(working);
        std::string all;
        for (const std::string& table : PlayerTablesInClearOrder()) {
            // The fixed row order makes two reads of unchanged tables give the same text, so
            // playerRows can be compared as a plain string.
            auto statement = raw.prepare(fmt::format("select * from \"{}\" order by rowid", table));
            while (statement.step()) {
                all += table + ":";
                for (int i = 0; i < statement.columnCount(); ++i)
                    all += std::string(statement.columnText(i)) + "|";
                all += "\n";
            }
        }
        return all;
    }

    // The start step followed by the guest road's player check, as an offline start runs them.
    static GameBootResult startAsGuest() {
        GameBootResult started = GameBoot::Start();
        // A failed start is returned as it is, so the guest step does not run and its status
        // cannot hide the first failure.
        if (!started.ok()) return started;
        GameBootResult made = GameBoot::EnsureLocalPlayer();
        // The guest step returns a result of its own, so the mark that Start found the player
        // again has to be carried over or it would be lost.
        made.recoveredPlayerId = started.recoveredPlayerId;
        return made;
    }

    std::filesystem::path working;
};

TEST_F(GameBootTest, FirstStartMakesTheGuestAndKeepsFilesPrivate) {
    GameBootResult result = startAsGuest();
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(result.createdGuest);
    auto game = DBHelper::GetGameData();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->playerUid, engine::preferences().GetString("game_player_id"));
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 3u);
    EXPECT_EQ(modeOf(working), 0600u);
    EXPECT_EQ(modeOf(engine::preferences().path()), 0600u);
    // SQLite keeps these side files next to the database in write-ahead mode and may remove them,
    // so their mode is checked when they are there.
    for (const char* journal : {"-wal", "-shm"}) {
        if (std::filesystem::exists(working.string() + journal)) {
            EXPECT_EQ(modeOf(working.string() + journal), 0600u) << journal;
        }
    }
}

TEST_F(GameBootTest, LaterStartKeepsTheGuestAndExitSavesChanges) {
    ASSERT_TRUE(startAsGuest().ok());
    // The id is noted before the exit, so the later check can tell the same guest from a new one
    // made in its place.
    const std::string id = engine::preferences().GetString("game_player_id");
    DBHelper::GetGameData()->gold = 999;
    DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    GameBoot::Stop();
    ::chmod(working.c_str(), 0644);  // an older install's mode is tightened too

    GameBootResult again = startAsGuest();
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.createdGuest);
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), id);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 999);
    EXPECT_EQ(modeOf(working), 0600u);
}

TEST_F(GameBootTest, TheStartAloneMakesNoPlayerWithOrWithoutAToken) {
    // Each round expects no player rows and no game data, so a stored token must not make the
    // start create a player either.
    for (const char* token : {"", "t"}) {
        SCOPED_TRACE(token);
        engine::preferences().SetString("game_token", token);
        GameBootResult result = GameBoot::Start();
        ASSERT_TRUE(result.ok());
        EXPECT_FALSE(result.createdGuest);
        EXPECT_TRUE(DBHelper::GetList<DBPlayer>().empty());
        EXPECT_FALSE(DBHelper::GetGameData());
    }
}

TEST_F(GameBootTest, UnreadableSaveStopsTheStartAndStaysUntouched) {
    ASSERT_TRUE(startAsGuest().ok());
    GameBoot::Stop();
    {
        SqlConnection raw(working);
        // The JSON text lacks its closing brace, so it cannot be parsed, while the row itself and
        // its other columns stay in place.
        raw.exec(R"(update "DBGameData" set "db_data" = '{"rune": "many"')");
    }
    // Reads the two columns as plain text, so the broken value can be compared without being
    // parsed.
    auto storedText = [&] {
        SqlConnection raw(working);
        auto statement = raw.prepare(R"(select "uid", "db_data" from "DBGameData")");
        std::string all;
        while (statement.step())
            all += std::string(statement.columnText(0)) + "|" + std::string(statement.columnText(1)) + "\n";
        return all;
    };
    const std::string before = storedText();
    const std::string id = engine::preferences().GetString("game_player_id");

    GameBootResult result = GameBoot::Start();
    EXPECT_EQ(result.status, GameBootResult::Status::SaveUnreadable);
    EXPECT_FALSE(result.createdGuest);
    EXPECT_NE(result.message.find("could not be read"), std::string::npos);
    // The guest road refuses to make a guest over it too.
    GameBootResult made = GameBoot::EnsureLocalPlayer();
    EXPECT_EQ(made.status, GameBootResult::Status::SaveUnreadable);
    EXPECT_FALSE(made.createdGuest);
    // The comparison comes after Stop, so a write made during the exit would be noticed as well.
    GameBoot::Stop();
    EXPECT_EQ(storedText(), before);
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), id);
}

TEST_F(GameBootTest, ThePlayerSurvivesLostPreferencesAndNoStartClearsARow) {
    const std::filesystem::path prefs = folder / "data" / "prefs.json";
    auto writePrefs = [&](const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the preferences are opened again.
        std::ofstream(prefs, std::ios::binary | std::ios::trunc) << text;
    };
    // Builds a whole preferences file around one id: prefsWithId("nobody-here") gives {"version":
    // 1, "values": {"game_player_id": {"text": "nobody-here"}}}.
    auto prefsWithId = [](const std::string& id) {
        return R"({"version": 1, "values": {"game_player_id": {"text": ")" + id + R"("}}})";
    };
    // Each case is one way to lose the id. The first four leave one player in the database, who
    // can be found from the rows; the last leaves two, and the rows cannot tell which one is
    // meant.
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool secondPlayer;  // the file also holds the rows of another player
    } cases[] = {
        {"damaged preferences", [&] { writePrefs("{ \"version\": 1, \"val"); }, false},
        {"missing preferences", [&] { std::filesystem::remove(prefs); }, false},
        {"an empty id", [&] { writePrefs(prefsWithId("")); }, false},
        {"an id without rows", [&] { writePrefs(prefsWithId("nobody-here")); }, false},
        {"two players and no id", [&] { std::filesystem::remove(prefs); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with an empty data folder. The Stop at the end of the previous round
        // has to come first, because the database file is removed here.
        std::filesystem::remove_all(folder / "data");
        std::filesystem::create_directories(folder / "data");
        // The preferences object outlives the round, so it is opened again to drop the id of the
        // previous case.
        engine::preferences().open(prefs);
        ASSERT_TRUE(startAsGuest().ok());
        const std::string id = engine::preferences().GetString("game_player_id");
        // No save is asked for here; the value reaches the file through Stop, and the check for
        // 777 at the end of the round depends on that.
        DBHelper::GetGameData()->gold = 777;
        GameBoot::Stop();
        if (c.secondPlayer) {
            // The second player is added after Stop, on a raw connection, so the running game does
            // not know about the row before the next start.
            SqlConnection raw(working);
            raw.exec(
                R"(insert into "DBGameData" ("uid", "playerUid", "gold") values ('row-2', 'player-2', 5))");
        }
        // The snapshot is taken after the second player's row goes in and before the next start,
        // so any difference later comes from that start or its exit.
        const std::string before = playerRows();
        c.damage();
        engine::preferences().open(prefs);  // read again, as the next start of the app would

        // The capture has to exist before the start, or the message about the recovered id would
        // be missed.
        engine::log::Capture log;
        GameBootResult result = startAsGuest();
        EXPECT_FALSE(result.createdGuest);
        EXPECT_EQ(playerRows(), before);
        if (c.secondPlayer) {
            EXPECT_EQ(result.status, GameBootResult::Status::SaveNeedsAttention);
            EXPECT_NE(result.message.find("needs attention"), std::string::npos) << result.message;
            // With two candidates the id stays empty: the start reports the problem and does not
            // pick a player.
            EXPECT_EQ(engine::preferences().GetString("game_player_id"), "");
        } else {
            ASSERT_TRUE(result.ok()) << result.message;
            EXPECT_TRUE(result.recoveredPlayerId);
            EXPECT_TRUE(log.contains("taken back"));
            EXPECT_EQ(engine::preferences().GetString("game_player_id"), id);
            // A new Preferences object reads the file itself, so this fails if the id was put back
            // in memory alone.
            EXPECT_EQ(engine::Preferences(prefs).GetString("game_player_id"), id) << "the id is saved again";
            ASSERT_TRUE(DBHelper::GetGameData());
            EXPECT_EQ(DBHelper::GetGameData()->gold, 777);
        }
        GameBoot::Stop();
        if (c.secondPlayer) {
            EXPECT_EQ(playerRows(), before) << "the exit writes nothing either";
        }
    }
}

TEST_F(GameBootTest, RowsOfThePlayerWithoutProgressKeepTheirId) {
    ASSERT_TRUE(startAsGuest().ok());
    const std::string id = engine::preferences().GetString("game_player_id");
    GameBoot::Stop();
    {
        SqlConnection raw(working);
        // Only the progress row goes. The player's rows in other tables stay and still carry the
        // id, so the next start has something to take it from.
        raw.exec(R"(delete from "DBGameData")");
    }
    GameBootResult result = startAsGuest();
    ASSERT_TRUE(result.ok()) << result.message;
    // A guest is made again because the progress is missing, but under the old id; a new id would
    // cut the remaining rows off from their player.
    EXPECT_TRUE(result.createdGuest);
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), id);
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::GetGameData()->playerUid, id);
}

TEST_F(GameBootTest, MissingShippedFileIsReported) {
    // Replaces the folders from SetUp: the package folder does not exist, so there is no shipped
    // file to make the database from, while the data folder stays the same.
    engine::setFolders({folder / "no-package", folder / "data"});
    GameBootResult result = GameBoot::Start();
    EXPECT_EQ(result.status, GameBootResult::Status::DatabaseFailed);
    EXPECT_FALSE(result.message.empty());
}

}  // namespace
