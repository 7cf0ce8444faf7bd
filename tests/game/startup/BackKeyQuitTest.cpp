// Covers the back key's last resort: open back buttons and message boxes take the press first; with none
// the game asks "Quit the game?", quits on confirm, and stays on cancel (by the button or by a second back
// press).
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/startup/BackKeyQuit.h"
#include "game/ui/BackButton.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/PopupMessage.h"

namespace {

// Presses Escape through the UI driver and checks who answered. Three things tell the outcomes
// apart: the box behind Question(), the queue in PopupMessage::Pending() and the engine's quit
// flag. This fixture installs the quitter before each test, and a second fixture leaves it out to
// show that the question comes from it. Time is run between the presses so that late effects show
// up before the checks.
class BackKeyQuitTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        quitter = BackKeyQuit::Install();
        engine.runFrames(1);
    }
    // The quit question's two captions, left then right, as shown.
    std::pair<std::string, std::string> captions() {
        PopupMessage* box = quitter->Question();
        // Without an open question both captions come back empty, so a comparison with real
        // captions fails instead of following a null pointer.
        if (box == nullptr) return {};
        return {box->m_LbLeft.get()->text(), box->m_LbRight.get()->text()};
    }
    BackKeyQuit* quitter = nullptr;
};

TEST_F(BackKeyQuitTest, BackClosesTheOpenPopupFirstThenAsksAndConfirmQuits) {
    EXPECT_EQ(BackKeyQuit::Install(), quitter) << "one per process";
    engine::ui::Canvas* canvas = engine::ui::createCanvas("Popup");
    engine::ui::Button* close = engine::ui::createButton("BtnClose", &canvas->gameObject());
    close->gameObject().addComponent<Utils::BackButton>();
    engine::Handle<engine::ui::Canvas> popup(canvas);
    // The listener holds a handle, not the canvas pointer, so a click after the canvas has gone
    // does nothing.
    close->onClick().addListener([popup] {
        if (engine::ui::Canvas* live = popup.get()) live->gameObject().setActive(false);
    });
    engine.runFrames(1);

    driver.pressKey(engine::Key::Escape);
    // The first press reaches the close button through its BackButton component and hides the
    // canvas, which leaves the next press without a taker other than the quitter.
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    EXPECT_EQ(quitter->Question(), nullptr) << "the popup took the press";

    driver.pressKey(engine::Key::Escape);
    ASSERT_NE(quitter->Question(), nullptr);
    EXPECT_EQ(PopupMessage::Pending().front().msg, "Quit the game?");
    EXPECT_EQ(captions(), std::make_pair(std::string("Cancel"), std::string("Exit")));
    // Half a second passes before the check, so a quit that merely came late after the question
    // would be caught too.
    run(0.5);
    EXPECT_FALSE(engine.quitRequested()) << "asking is not quitting";

    EXPECT_TRUE(driver.click("BtnRight"));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(BackKeyQuitTest, CancelOrASecondBackKeepsTheGameRunning) {
    struct Case {
        const char* name;
        bool byBackKey;
    } cases[] = {{"the cancel button", false}, {"a second back press", true}};
    // Both cases use the same quitter, so the second one also shows that the question can be asked
    // again after a cancel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.pressKey(engine::Key::Escape);
        ASSERT_NE(quitter->Question(), nullptr);
        run(0.5);
        if (c.byBackKey)
            driver.pressKey(engine::Key::Escape);
        else
            EXPECT_TRUE(driver.click("BtnLeft"));
        run(0.5);
        EXPECT_EQ(quitter->Question(), nullptr);
        // Question() being null is not enough: a box left in the queue would take the next back
        // press.
        EXPECT_TRUE(PopupMessage::Pending().empty()) << "the box closed";
        EXPECT_FALSE(engine.quitRequested());
    }
}

TEST_F(BackKeyQuitTest, AnotherMessageBoxAnswersThePressAndNoQuestionFollows) {
    bool retried = false;
    PopupMessage::Show(
        "The server cannot be reached.", "Notice", "Retry", [&retried] { retried = true; }, false);
    run(0.5);
    driver.pressKey(engine::Key::Escape);
    run(0.5);
    // The press is answered as if Retry had been clicked, so its action runs and the box leaves
    // the queue.
    EXPECT_TRUE(retried) << "the box's one button answers the back key";
    EXPECT_TRUE(PopupMessage::Pending().empty());
    EXPECT_EQ(quitter->Question(), nullptr);
    EXPECT_FALSE(engine.quitRequested());
}

// The same UI fixture without BackKeyQuit::Install.
class WithoutBackKeyQuitTest : public gameui::GameUiTest {};

TEST_F(WithoutBackKeyQuitTest, BackDoesNothing) {
    engine.runFrames(1);
    driver.pressKey(engine::Key::Escape);
    EXPECT_TRUE(PopupMessage::Pending().empty());
    EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
