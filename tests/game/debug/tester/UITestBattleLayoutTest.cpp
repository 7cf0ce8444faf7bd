// Covers the tester panel's battle layout: the main layout's button opens it, its blocks set the enemy-count
// flags, and the back key returns to the main layout without collapsing the panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/render/Screenshot.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/debug/tester/TestComponents.h"
#include "game/debug/tester/UITestGame.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Fixture that opens the whole tester panel, expanded on its main layout, so the tests reach the
// blocks through the panel's own buttons.
class UITestBattleLayoutTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        OfflineMgr::InitData("battle-layout-player");
        // Set before the panel is fetched and shown, so whatever the panel reads while it opens
        // sees test mode on.
        Constants::TEST_MODE = true;
        panel = UITestGame::getInstance();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        panel->Expand();
        run(0.1);
    }
    // Puts the static flags back, as the test changes them through the panel and they outlive it.
    void TearDown() override {
        Constants::TEST_ENEMY_AMOUNT = false;
        Constants::EDIT_ENEMY_AMOUNT = 1;
        Constants::TEST_MODE = false;
        RewardUiTest::TearDown();
    }

    UITestGame* panel = nullptr;
};

TEST_F(UITestBattleLayoutTest, TheBattleButtonOpensTheBlocksThatSetTheEnemyCountFlags) {
    ASSERT_TRUE(driver.click("BtnBattle"));
    run(0.1);
    EXPECT_EQ(panel->m_CurLayout, UITestGame::LayoutTest::Battle);
    EXPECT_EQ(driver.find("LayoutMain"), nullptr);
    EXPECT_NE(driver.find("BtnBack"), nullptr);
    // A release build ends the test here, so the back-key steps below run in test builds only.
    if (Constants::IS_RELEASE_BUILD) {
        EXPECT_EQ(driver.find("UITestEnemyCount"), nullptr) << "the blocks are for test builds only";
        return;
    }
    ASSERT_NE(driver.find("UITestChapter"), nullptr);
    ASSERT_NE(driver.find("BtnStartChapter"), nullptr);
    // Taken after the battle layout has opened, and asserted before its text field is used.
    UITestEnemyCount* block = panel->m_TestEnemyCount.get();
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(driver.click("m_ToggleSetEnemyAmount"));
    run(0.1);
    EXPECT_TRUE(Constants::TEST_ENEMY_AMOUNT);
    block->txtAmount->setText("3");
    ASSERT_TRUE(driver.click("BtnSetEnemyAmount"));
    run(0.05);
    EXPECT_EQ(Constants::EDIT_ENEMY_AMOUNT, 3);

    std::string error;
    // Checks that the picture can be written, not what it shows; the file goes to the test's
    // temporary folder.
    ASSERT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "tester-panel-battle.png", 640, 1280, error))
        << error;

    // The two presses need a run between them: the first changes the layout, and the second then
    // meets the main layout and collapses the panel.
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_EQ(panel->m_CurLayout, UITestGame::LayoutTest::Main);
    EXPECT_TRUE(panel->IsExpanded()) << "the back key leaves the panel open on its main layout";
    EXPECT_NE(driver.find("LayoutMain"), nullptr);
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_FALSE(panel->IsExpanded()) << "on the main layout the back key collapses the panel";
}

}  // namespace
