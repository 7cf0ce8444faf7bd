// Covers the tester panel's notification layout (each button posts its notification at once, whatever the
// player has reached) and the login-day block (the unlock comes first, the text sets the day count only
// when it is a whole number).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/time/Clock.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/account/OfflineMgr.h"
#include "game/core/GameFeature.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/debug/tester/UITestGame.h"
#include "game/debug/tester/UITestSubPanels.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// Opens the panel directly, without the tap gate, so no tester list is needed. Each test starts
// with the panel expanded and the player's data in place.
class UITestSubPanelsTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        OfflineMgr::InitData("sub-panel-player");
        panel = UITestGame::getInstance();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may use
        // the panel without checking it for null.
        ASSERT_NE(panel, nullptr);
        panel->Show();
        panel->Expand();
        run(0.1);
    }

    UITestGame* panel = nullptr;
};

TEST_F(UITestSubPanelsTest, EachNotificationButtonPostsItsNotificationAtOnce) {
    MyLocalNotificationManager::getInstance()->InitNotifications();
    ASSERT_TRUE(driver.click("BtnLocalNoti"));
    run(0.1);
    // A sub-layout takes the place of the main one: LayoutMain can no longer be found, and the
    // back button appears, which the main layout lacks.
    EXPECT_EQ(panel->m_CurLayout, UITestGame::LayoutTest::LocalNoti);
    EXPECT_EQ(driver.find("LayoutMain"), nullptr);
    EXPECT_NE(driver.find("BtnBack"), nullptr);
    struct Case {
        const char* button;
        int32_t id;
    } cases[] = {{"BtnNotiWelcome", 1001},      {"BtnNotiPatrol", 1017},   {"BtnNotiGraveyard", 1018},
                 {"BtnNotiResearch", 1019},     {"BtnNotiBossRaid", 1020}, {"BtnNotiGoldRush", 1021},
                 {"BtnNotiBalrog", 1022},       {"BtnNotiRescue", 1023},   {"BtnNotiTyrantDragon", 1024},
                 {"BtnNotiFallenWarrior", 1025}};
    auto& notifications = platform::localNotificationsStandIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Taken before the click, as the moment against which the fire time is measured below.
        const engine::DateTime now = engine::Clock::Now();
        ASSERT_TRUE(driver.click(c.button));
        const auto& calls = notifications.calls();
        // The list of calls keeps growing from case to case, so the id is searched for anywhere in
        // it. Each case has its own id, so the send of an earlier button cannot satisfy a later
        // one.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "send " + std::to_string(c.id)), calls.end());
        const auto delivered = notifications.delivered();
        const auto pending = notifications.pendingOf(c.id);
        const bool shown = std::find(delivered.begin(), delivered.end(), c.id) != delivered.end();
        // A notification due at once may have been delivered already or may still be waiting with
        // a fire time that has come. Either counts as posted, but one of them must hold.
        ASSERT_TRUE(shown || pending);
        if (pending) {
            EXPECT_LE((pending->notification.fireTime - now).TotalMinutes(), 0.0) << "posted at 0 minutes";
        }
    }
    ASSERT_TRUE(driver.click("BtnBack"));
    run(0.1);
    EXPECT_EQ(panel->m_CurLayout, UITestGame::LayoutTest::Main);
    EXPECT_NE(driver.find("LayoutMain"), nullptr);
}

TEST_F(UITestSubPanelsTest, TheLoginDayUnlocksTheFeatureFirstAndSetsOnlyWholeNumbers) {
    auto gameData = DBHelper::GetGameData();
    // Starts from 2, which differs from both the 5 typed later and the 0 of the reset, so each
    // step leaves its own mark.
    gameData->data->login_7_days_total_day = 2;
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Login7Day));
    UITestLogin7Day* block = panel->m_LayoutTestLogin7Day.get();
    ASSERT_NE(block, nullptr);
    // The count was changed in the record after the panel had opened, so the text field shows it
    // after this refresh.
    block->UpdateUI();
    EXPECT_EQ(block->m_EditSetLoginDay->text(), "2");

    // Text that is no number must still unlock the feature but leave the count at 2, which shows
    // that the unlock does not wait for the text to be read.
    block->m_EditSetLoginDay->setText("abc");
    ASSERT_TRUE(driver.click("BtnSetLoginDay"));
    run(0.1);
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Login7Day));
    EXPECT_EQ(DBHelper::GetGameData()->data->login_7_days_total_day, 2);

    // Spaces around a number are accepted: \" 5 \" sets 5, and the field is then rewritten as
    // \"5\" from the stored count.
    block->m_EditSetLoginDay->setText(" 5 ");
    ASSERT_TRUE(driver.click("BtnSetLoginDay"));
    run(0.1);
    EXPECT_EQ(DBHelper::GetGameData()->data->login_7_days_total_day, 5);
    EXPECT_EQ(block->m_EditSetLoginDay->text(), "5");

    // The panel's login reset refreshes the block.
    ASSERT_TRUE(driver.click("BtnResetLogin7Day"));
    run(0.1);
    EXPECT_EQ(DBHelper::GetGameData()->data->login_7_days_total_day, 0);
    EXPECT_EQ(block->m_EditSetLoginDay->text(), "0");
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Login7Day)) << "the reset keeps the unlock";
}

}  // namespace
