// Covers the back key's order: the topmost back button takes the press; with none left the game quits.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/startup/BackKeyQuit.h"
#include "game/ui/BackButton.h"
#include "game/ui/GameUiFixture.h"

namespace {

class BackKeyQuitTest : public gameui::GameUiTest {};

TEST_F(BackKeyQuitTest, BackClosesTheOpenPopupFirstThenQuits) {
    BackKeyQuit::Install();
    EXPECT_EQ(BackKeyQuit::Install(), BackKeyQuit::Install()) << "one per process";
    engine::ui::Canvas* canvas = engine::ui::createCanvas("Popup");
    engine::ui::Button* close = engine::ui::createButton("BtnClose", &canvas->gameObject());
    close->gameObject().addComponent<Utils::BackButton>();
    engine::Handle<engine::ui::Canvas> popup(canvas);
    close->onClick().addListener([popup] {
        if (engine::ui::Canvas* live = popup.get()) live->gameObject().setActive(false);
    });
    engine.runFrames(1);

    driver.pressKey(engine::Key::Escape);
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    EXPECT_FALSE(engine.quitRequested());

    driver.pressKey(engine::Key::Escape);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(BackKeyQuitTest, WithoutTheQuitterBackDoesNothing) {
    engine.runFrames(1);
    driver.pressKey(engine::Key::Escape);
    EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
