// Covers the message box that tells the player the game cannot save because the storage is full: shown once
// per streak of failed saves in the shipped texts and closed by its button and the back key, never over a
// message box already open (it waits for that box to close), and dropped when a save goes through first.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "GameUiFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Preferences.h"
#include "game/database/GameDataStore.h"
#include "game/ui/PopupMessage.h"

namespace {

constexpr const char* kStorageFullMessage =
    "Your device's storage is full, so the game cannot save. Your progress is kept as of the last save. "
    "Free some space and the game saves again on its own.";

class StorageFullNoticeTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::preferences().SetString("game_player_id", "p1");
        row = DBGameData::NewGameData();
        row->playerUid = "p1";
        DBHelper::SaveGameData(row, true);
        callsBefore = engine.scheduler().pendingDelayedCalls();
    }

    // A change whose coalesced write fails, and fails again at every retry while the fault lives.
    void changeAndSave(int32_t ruby) {
        row->ruby = ruby;
        DBHelper::SaveGameData(row, false);
    }

    static bool noticeShown() {
        const auto& pending = PopupMessage::Pending();
        return pending.size() == 1 && pending[0].msg == kStorageFullMessage;
    }

    std::shared_ptr<DBGameData> row;
    size_t callsBefore = 0;
};

TEST_F(StorageFullNoticeTest, AFullDiskShowsTheMessageBoxOncePerStreak) {
    for (int32_t streak = 1; streak <= 2; ++streak) {
        SCOPED_TRACE(streak);
        {
            engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC});
            changeAndSave(streak);
            run(2.5);
            ASSERT_TRUE(noticeShown());
            EXPECT_EQ(PopupMessage::Pending()[0].title, "STORAGE FULL");
            EXPECT_EQ(PopupMessage::Pending()[0].lbMiddle, "OK");
            run(0.6);
            if (streak == 1) {
                const std::filesystem::path path =
                    std::filesystem::path(::testing::TempDir()) / "storage-full-message-box.png";
                std::string error;
                ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
                EXPECT_EQ(driver.text("Title"), "STORAGE FULL");
                ASSERT_TRUE(driver.click("BtnMiddle"));
            } else {
                driver.pressKey(engine::Key::Escape);
            }
            run(0.6);
            EXPECT_TRUE(PopupMessage::Pending().empty());
            // The saves tried again meanwhile fail too, and tell nothing more.
            DBHelper::ForceSaveGameData();
            run(10.0);
            EXPECT_TRUE(PopupMessage::Pending().empty());
        }
        run(2.5);
        ASSERT_TRUE(DBHelper::GetGameData());
        EXPECT_EQ(DBHelper::GetGameData()->ruby, streak);
        EXPECT_TRUE(PopupMessage::Pending().empty());
    }
}

TEST_F(StorageFullNoticeTest, AnOpenMessageBoxIsNotCoveredAndTheNoticeFollowsItWhileSavesStillFail) {
    engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC});
    PopupMessage::Show("Something else went wrong.", "ERROR", "OK", nullptr, false);
    changeAndSave(5);
    run(10.0);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].title, "ERROR");
    ASSERT_TRUE(driver.click("BtnMiddle"));
    run(1.0);
    EXPECT_TRUE(noticeShown());
}

TEST_F(StorageFullNoticeTest, ANoticeWaitingBehindAMessageBoxIsDroppedOnceASaveGoesThrough) {
    {
        engine::ScopedFileFault full({engine::FileOp::Write, "test.db", ENOSPC});
        PopupMessage::Show("Something else went wrong.", "ERROR", "OK", nullptr, false);
        // The failure comes from inside a forced save, whose caller shows its own box in the same frame.
        row->ruby = 6;
        DBHelper::ForceSaveGameData();
        PopupMessage::Show("The link failed.", "ERROR", "OK", nullptr, false);
        run(1.0);
        ASSERT_EQ(PopupMessage::Pending().size(), 1u);
        EXPECT_EQ(PopupMessage::Pending()[0].msg, "The link failed.");
    }
    DBHelper::ForceSaveGameData();
    ASSERT_TRUE(driver.click("BtnMiddle"));
    run(2.0);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), callsBefore) << "nothing waits any more";
}

}  // namespace
