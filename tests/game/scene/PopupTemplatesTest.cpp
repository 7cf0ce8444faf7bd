// Covers the popup template table: every entry is registered, every popup template is listed, and every
// popup with a close button closes by the back key over the home scene's fight, two of them on one press.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/UiDriver.h"
#include "game/hero/screens/PopupHeroes.h"
#include "game/home/HomePopupFixture.h"
#include "game/scene/PopupTemplates.h"
#include "game/startup/BackKeyQuit.h"
#include "game/ui/PopupError.h"
#include "game/ui/PopupMessage.h"

namespace {

using PopupTemplates::BackKey;

class PopupTemplatesTest : public hometest::HomePopupFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        quitter = BackKeyQuit::Install();
        ASSERT_NE(loadHome(), nullptr);
    }
    static bool closed(const engine::Handle<engine::GameObject>& popup) {
        return !popup || !popup->activeInHierarchy();
    }
    // The fight goes on and nothing asked to quit.
    void expectTheGameRunsOn() {
        EXPECT_EQ(quitter->Question(), nullptr) << "a back button took the press";
        EXPECT_FALSE(engine.quitRequested());
        run(1.0);
        EXPECT_NE(InGameBase::instance.get(), nullptr);
    }

    engine::ui::UiDriver driver{engine, input};
    BackKeyQuit* quitter = nullptr;
};

TEST_F(PopupTemplatesTest, EveryPopupTemplateIsRegisteredAndListed) {
    for (const PopupTemplates::Entry& entry : PopupTemplates::All())
        EXPECT_TRUE(engine.resources().hasTemplate(entry.path)) << entry.path;
    for (const std::string& path : engine.resources().templatePaths()) {
        const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
        if (!name.starts_with("Popup")) continue;
        bool listed = false;
        for (const PopupTemplates::Entry& entry : PopupTemplates::All())
            listed = listed || path == entry.path;
        EXPECT_TRUE(listed) << path << " is a popup template missing from the table";
    }
}

TEST_F(PopupTemplatesTest, BackClosesEveryPopupWithACloseButtonAndTheGameRunsOn) {
    for (const PopupTemplates::Entry& entry : PopupTemplates::All()) {
        if (entry.backKey != BackKey::Closes) continue;
        SCOPED_TRACE(entry.path);
        const engine::Handle<engine::GameObject> popup = open(entry.path);
        ASSERT_TRUE(popup) << "no popup from the template";
        ASSERT_TRUE(popup->activeInHierarchy());
        driver.pressKey(engine::Key::Escape);
        run(0.6);  // closing animations run in real time
        EXPECT_TRUE(closed(popup));
        expectTheGameRunsOn();
        if (engine::GameObject* left = popup.get()) engine::destroy(left);
        PopupMessage::ClearPending();
        engine.step(kFrame);
    }
}

TEST_F(PopupTemplatesTest, OnePressClicksTheBackButtonsOfTwoOpenPopups) {
    const engine::Handle<engine::GameObject> lower = open(PopupHeroes::kTemplatePath);
    const engine::Handle<engine::GameObject> upper = open(UI::Common::PopupError::kTemplatePath);
    ASSERT_TRUE(lower && upper);
    ASSERT_TRUE(lower->activeInHierarchy() && upper->activeInHierarchy());
    driver.pressKey(engine::Key::Escape);
    run(0.6);
    EXPECT_TRUE(closed(lower));
    EXPECT_TRUE(closed(upper));
    expectTheGameRunsOn();
}

}  // namespace
