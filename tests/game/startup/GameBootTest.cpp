// Covers the app's start and exit with the player's saved state: a first start makes the guest from the
// shipped file, a later one keeps it, an unreadable save stops the start untouched, files stay private.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/startup/GameBoot.h"

namespace {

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
        if (::stat(file.c_str(), &info) != 0) return 0;
        return info.st_mode & 0777;
    }

    std::filesystem::path working;
};

TEST_F(GameBootTest, FirstStartMakesTheGuestAndKeepsFilesPrivate) {
    GameBootResult result = GameBoot::Start();
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(result.createdGuest);
    auto game = DBHelper::GetGameData();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->playerUid, engine::preferences().GetString("game_player_id"));
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 3u);
    EXPECT_EQ(modeOf(working), 0600u);
    EXPECT_EQ(modeOf(engine::preferences().path()), 0600u);
    for (const char* journal : {"-wal", "-shm"}) {
        if (std::filesystem::exists(working.string() + journal)) {
            EXPECT_EQ(modeOf(working.string() + journal), 0600u) << journal;
        }
    }
}

TEST_F(GameBootTest, LaterStartKeepsTheGuestAndExitSavesChanges) {
    ASSERT_TRUE(GameBoot::Start().ok());
    const std::string id = engine::preferences().GetString("game_player_id");
    DBHelper::GetGameData()->gold = 999;
    DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    GameBoot::Stop();
    ::chmod(working.c_str(), 0644);  // an older install's mode is tightened too

    GameBootResult again = GameBoot::Start();
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.createdGuest);
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), id);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 999);
    EXPECT_EQ(modeOf(working), 0600u);
}

TEST_F(GameBootTest, WithASessionTokenNoGuestIsMade) {
    engine::preferences().SetString("game_token", "t");
    GameBootResult result = GameBoot::Start();
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.createdGuest);
    EXPECT_TRUE(DBHelper::GetList<DBPlayer>().empty());
}

TEST_F(GameBootTest, UnreadableSaveStopsTheStartAndStaysUntouched) {
    ASSERT_TRUE(GameBoot::Start().ok());
    GameBoot::Stop();
    {
        SqlConnection raw(working);
        raw.exec(R"(update "DBGameData" set "db_data" = '{"rune": "many"')");
    }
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
    GameBoot::Stop();
    EXPECT_EQ(storedText(), before);
    EXPECT_EQ(engine::preferences().GetString("game_player_id"), id);
}

TEST_F(GameBootTest, MissingShippedFileIsReported) {
    engine::setFolders({folder / "no-package", folder / "data"});
    GameBootResult result = GameBoot::Start();
    EXPECT_EQ(result.status, GameBootResult::Status::DatabaseFailed);
    EXPECT_FALSE(result.message.empty());
}

}  // namespace
