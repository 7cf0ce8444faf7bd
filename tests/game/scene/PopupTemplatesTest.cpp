// Covers the popup template table: every entry is registered, every popup template is listed, and every
// popup with a close button closes by the back key over the home scene's fight, two of them on one press.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "game/hero/screens/PopupHeroes.h"
#include "game/home/HomeSceneFixture.h"
#include "game/scene/PopupTemplates.h"
#include "game/startup/BackKeyQuit.h"
#include "game/ui/PopupError.h"
#include "game/ui/PopupMessage.h"

namespace {

using PopupTemplates::BackKey;

class PopupTemplatesTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        quitter = BackKeyQuit::Install();
        ASSERT_NE(loadHome(), nullptr);
    }
    void TearDown() override {
        PopupMessage::ClearPending();
        HomeSceneFixture::TearDown();
    }

    // The popup of the template shown over the home scene: a fresh object from the template, or the live
    // single instance when one already exists (the fresh copy then removes itself).
    engine::Handle<engine::GameObject> open(const char* path) {
        engine::GameObject* made = engine.resources().instantiate(path);
        if (made == nullptr) return {};
        const std::string name = made->name();
        engine::Handle<engine::GameObject> popup(made);
        engine.step(kFrame);
        if (!popup) popup = liveRoot(name);
        if (engine::GameObject* live = popup.get()) live->setActive(true);
        run(0.5);
        return popup;
    }
    engine::Handle<engine::GameObject> liveRoot(const std::string& name) {
        engine::Handle<engine::GameObject> found;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (object.transform().parent() == nullptr && object.name() == name)
                found = const_cast<engine::GameObject*>(&object);
            return !found;
        });
        return found;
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
