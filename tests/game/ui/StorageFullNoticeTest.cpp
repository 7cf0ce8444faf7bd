// Covers the message box that tells the player the game cannot save because the storage is full: shown once
// while the failed saves go on, in the shipped texts, and closed by its button.
#include <gtest/gtest.h>

#include <cerrno>

#include "GameUiFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Preferences.h"
#include "game/database/GameDataStore.h"
#include "game/ui/PopupMessage.h"

namespace {

class StorageFullNoticeTest : public gameui::GameUiTest {};

TEST_F(StorageFullNoticeTest, AFullDiskShowsTheMessageBoxOnce) {
    engine::preferences().SetString("game_player_id", "p1");
    auto row = DBGameData::NewGameData();
    row->playerUid = "p1";
    DBHelper::SaveGameData(row, true);
    {
        engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC});
        row->ruby = 5;
        DBHelper::ForceSaveGameData();
        ASSERT_EQ(PopupMessage::Pending().size(), 1u);
        EXPECT_EQ(PopupMessage::Pending()[0].title, "STORAGE FULL");
        EXPECT_EQ(
            PopupMessage::Pending()[0].msg,
            "Your device's storage is full, so the game cannot save. Your progress is kept as of the last "
            "save. Free some space and the game saves again on its own.");
        EXPECT_EQ(PopupMessage::Pending()[0].lbMiddle, "OK");
        run(0.6);
        const std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / "storage-full-message-box.png";
        std::string error;
        ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
        EXPECT_EQ(driver.text("Title"), "STORAGE FULL");

        ASSERT_TRUE(driver.click("BtnMiddle"));
        EXPECT_TRUE(PopupMessage::Pending().empty());
        DBHelper::ForceSaveGameData();
        run(10.0);  // the saves tried again meanwhile fail too
        EXPECT_TRUE(PopupMessage::Pending().empty());
    }
    run(2.5);
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 5);
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

}  // namespace
