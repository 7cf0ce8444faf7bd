// Covers the second tutorial mask and the tutorial dialog over the headless home screen: the mask's button
// over its target passes presses on and advances the runner (also once the target is gone), presses outside
// show its hint; the dialog puts the player's name into its text; both show their skip buttons by the remote
// delay, at once when it is 0 or below.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Screenshot.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/services/MyFirebase.h"
#include "game/tutorial/PopupTutorialDialog.h"
#include "game/tutorial/PopupTutorialMask2.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/ui/Toast.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Each test drives one popup by hand while a three-step tutorial runs underneath, so the effect of
// a press can be read from the runner's step index. The fixture starts that tutorial at index 0
// before every test, and the tests then show the popup themselves, run the clock past its delays
// and press through the interface driver. Button visibility is checked on both sides of each
// delay, so the run times add up across a test and changing one shifts the later checks.
class TutorialPopupsTest : public tutorialtest::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        tutorialtest::saveTutorials(
            R"([{"id":1,"tutorialId":90,"name_code":"Steps"}])",
            R"([{"id":1,"tutorialId":90,"scene":"SceneHome","action":"other","data":{}},
                                        {"id":2,"tutorialId":90,"scene":"SceneHome","action":"other","data":{}},
                                        {"id":3,"tutorialId":90,"scene":"SceneHome","action":"other","data":{}}])");
        ASSERT_TRUE(TutorialMgr::ShowTutorial("Steps"));
    }
    // The remote values are process-wide, so they are emptied here; otherwise the delays set by
    // the dialog test would carry over into the next test.
    void TearDown() override {
        platform::remoteConfigStandIn().activate({});
        TutorialFixture::TearDown();
    }
    // A picture to look at.
    void shot(const char* name) {
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, std::filesystem::path(::testing::TempDir()) / name, 360,
                                            640, error))
            << error;
    }
    // An empty handle counts as not shown, and an inactive parent hides the object even when its
    // own flag is on.
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    template <class T>
    static bool shown(const engine::Handle<T>& part) {
        return part && part->gameObject().activeInHierarchy();
    }
};

TEST_F(TutorialPopupsTest, TheSecondMaskPassesPressesOnAndHintsOutsideItsHole) {
    engine::ui::Button* target = makeTarget("BtnFixtureTarget", {0.0f, 120.0f}, {140.0f, 70.0f});
    PopupTutorialMask2* popup = PopupTutorialMask2::getInstance();
    ASSERT_NE(popup, nullptr);
    // The mask's button is still hidden right after this call, so time has to run before its size
    // or its presses can be checked.
    popup->ShowDelay("BtnFixtureTarget", false, "");
    EXPECT_FALSE(shown(popup->btnMask));
    run(0.3);
    ASSERT_TRUE(shown(popup->btnMask));
    EXPECT_EQ(engine::ui::ensureRect(popup->btnMask->gameObject()).size(), (engine::Vec2{140.0f, 70.0f}));
    EXPECT_FALSE(shown(popup->btnSkip)) << "the skip waits 5 s by default";

    driver.clickAt({40.0f, 40.0f});
    EXPECT_EQ(popup->m_ClickOutSideMsg, "Please follow the tutorial.");
    const Toast* toast = engine::findFirstActive<Toast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->txt->text(), "Please follow the tutorial.");
    run(0.3);  // past the toast's pop-in
    shot("tutorial-mask2.png");
    EXPECT_EQ(clicks["BtnFixtureTarget"], 0);

    // The press lands on the mask's button lying over the target; it fires the target once and
    // moves the runner from index 0 to 1.
    driver.clickAt(centreOf(target->gameObject()));
    EXPECT_EQ(clicks["BtnFixtureTarget"], 1);
    EXPECT_EQ(TutorialMgr::ActionIndex(), 1);
    // With the target gone a press still advances.
    engine::destroy(&target->gameObject());
    engine.step(kFrame);
    popup->OnButtonMaskClick();
    EXPECT_EQ(TutorialMgr::ActionIndex(), 2);

    run(5.0);
    EXPECT_TRUE(shown(popup->btnSkip));
    EXPECT_EQ(popup->backGroundImage->color(), popup->background_skip_color);
}

TEST_F(TutorialPopupsTest, TheDialogNamesThePlayerAndShowsItsButtonsByTheRemoteDelays) {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    ASSERT_NE(player, nullptr);
    player->username = "Ann";
    // The name is saved before the dialog opens because the text is already filled in when Show
    // returns, with no frame run in between.
    DBHelper::SavePlayer(player);
    PopupTutorialDialog* dialog = PopupTutorialDialog::getInstance();
    ASSERT_NE(dialog, nullptr);

    dialog->Show("@player_name@, meet @player_name@!", false);
    EXPECT_EQ(dialog->txtDialog->text(), "Ann, meet Ann!");
    run(0.5);
    shot("tutorial-dialog.png");
    EXPECT_TRUE(shown(dialog->btnNext)) << "the next delay is 0 by default";
    EXPECT_FALSE(shown(dialog->btnSkip));
    // This brackets the default skip delay of 5 s: 0.5 + 4.3 = 4.8 s is still too early, and
    // another 0.4 s makes 5.2 s.
    run(4.3);
    EXPECT_FALSE(shown(dialog->btnSkip));
    run(0.4);
    EXPECT_TRUE(shown(dialog->btnSkip));

    // The new delays are activated before the second Show, which applies them and hides the next
    // button again for 2 s.
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::TIME_TUTORIAL_SKIP, "0"}, {MyFirebase::TIME_TUTORIAL_NEXT, "2"}});
    dialog->Show("Again", false);
    EXPECT_TRUE(shown(dialog->btnSkip)) << "a delay of 0 shows it at once";
    EXPECT_FALSE(shown(dialog->btnNext));
    run(2.2);
    ASSERT_TRUE(shown(dialog->btnNext));
    driver.clickAt(centreOf(dialog->btnNext->gameObject()));
    EXPECT_EQ(TutorialMgr::ActionIndex(), 1);
    driver.pressKey(engine::Key::Escape);
    EXPECT_FALSE(TutorialMgr::IsRunning()) << "the back key presses the shown skip";
    // Skipping at index 1, with the third step never reached, still marks the tutorial as seen.
    EXPECT_EQ(seen("Steps"), 1);
}

}  // namespace
