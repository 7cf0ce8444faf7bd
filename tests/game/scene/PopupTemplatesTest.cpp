// Covers the popup template table: every entry is registered, every popup template is listed, and every
// popup with a close button closes by the back key over the home scene's fight and opens nothing, two of
// them on one press; a message box of each kind answers the key alone, over a tab and a popup that stay.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/home/HomePopupFixture.h"
#include "game/home/PopupSettings.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/screens/hero/PopupHeroes.h"
#include "game/screens/liveops/PopupLogin7Days.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogResult.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/startup/BackKeyQuit.h"
#include "game/templates/PopupTemplates.h"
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
    // The names of the root objects shown now, each with a canvas (screens, popups, overlays).
    static std::set<std::string> shownLayers() {
        std::set<std::string> shown;
        engine::World::current()->forEachObject([&](const engine::GameObject& object) {
            if (object.transform().parent() == nullptr && object.activeInHierarchy() &&
                object.getComponent<engine::ui::Canvas>() != nullptr)
                shown.insert(object.name());
            return true;
        });
        return shown;
    }
    // The layers shown now that were not shown in `before`.
    static std::vector<std::string> newLayers(const std::set<std::string>& before) {
        std::vector<std::string> opened;
        for (const std::string& name : shownLayers())
            if (!before.contains(name)) opened.push_back(name);
        return opened;
    }
    // The fight goes on and nothing asked to quit.
    void expectTheGameRunsOn() {
        EXPECT_EQ(quitter->Question(), nullptr) << "a back button took the press";
        EXPECT_FALSE(engine.quitRequested());
        run(1.0);
        EXPECT_NE(InGameBase::instance.get(), nullptr);
    }

    // What a close itself leads to, as a tap on it does: the challenge result's OK returns to the challenge
    // entry, and the first close of the seven-day login is followed by the one-time welcome.
    static std::vector<std::string> ledTo(std::string_view path) {
        if (path == PopupChallengeBalrogResult::kTemplatePath) return {"PopupChallengeBalrog"};
        if (path == PopupLogin7Days::kTemplatePath) return {"PopupWelcome"};
        return {};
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
        const std::set<std::string> before = shownLayers();
        driver.pressKey(engine::Key::Escape);
        run(0.6);  // closing animations run in real time
        EXPECT_TRUE(closed(popup));
        EXPECT_EQ(newLayers(before), ledTo(entry.path)) << "the back key opened something";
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

// Every kind of message box over a bottom tab and a popup: the back key answers the box alone, with its
// middle button or the left one of two, and what lies beneath stays open.
TEST_F(PopupTemplatesTest, BackAnswersEachKindOfMessageBoxAloneAndWhatIsBeneathStays) {
    SceneHome* home = SceneHome::Instance();
    ASSERT_NE(home, nullptr);
    home->panelBottom->listBtn.at(static_cast<size_t>(HomeSubScreen::Shop))->OnClick();
    run(0.2);
    ASSERT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Shop);
    const engine::Handle<engine::GameObject> shop = home->panelShop;
    const engine::Handle<engine::GameObject> settings = open(PopupSettings::kTemplatePath);
    ASSERT_TRUE(shop && settings);
    ASSERT_TRUE(shop->activeInHierarchy() && settings->activeInHierarchy());

    enum class Answer { None, Middle, Left, Right };
    Answer answered = Answer::None;
    const auto answer = [&answered](Answer which) { return [&answered, which] { answered = which; }; };
    struct Case {
        const char* name;
        std::function<void()> show;
        Answer expected;
        bool staysOpen;  // a box that keeps itself up after a click
    } cases[] = {
        {"no internet", [] { PopupMessage::ShowNoInternet(); }, Answer::None, false},
        {"purchase failed",
         [&] {
             PopupMessage::Show(UI::Shop::ShopHelper::kPurchaseFailed, "", "OK", answer(Answer::Middle),
                                false);
         },
         Answer::Middle, false},
        {"a titled retry",
         [&] {
             PopupMessage::Show("The server cannot be reached.", "Notice", "Retry", answer(Answer::Middle),
                                false);
         },
         Answer::Middle, false},
        {"a confirm",
         [&] {
             PopupMessage::Show2Btns("Sign out of this account?", "Sign out", "Cancel", answer(Answer::Left),
                                     "Sign out", answer(Answer::Right), false);
         },
         Answer::Left, false},
        {"an untitled confirm",
         [&] {
             PopupMessage::Show2Btns("Resume previous progress?", "Cancel", answer(Answer::Left), "Confirm",
                                     answer(Answer::Right), false);
         },
         Answer::Left, false},
        {"a choice that stays up",
         [&] {
             PopupMessage::Show2Btns("No connection.", "Notice", "Retry", answer(Answer::Left), "Play Anyway",
                                     answer(Answer::Right), true);
         },
         Answer::Left, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answered = Answer::None;
        c.show();
        run(0.5);
        ASSERT_EQ(PopupMessage::Pending().size(), 1u);
        const std::set<std::string> before = shownLayers();
        driver.pressKey(engine::Key::Escape);
        run(0.6);
        EXPECT_EQ(answered, c.expected);
        EXPECT_EQ(PopupMessage::Pending().size(), c.staysOpen ? 1u : 0u) << "the box answered the key";
        EXPECT_TRUE(shop->activeInHierarchy()) << "the tab beneath stays";
        EXPECT_TRUE(settings->activeInHierarchy()) << "the popup beneath stays";
        EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Shop);
        EXPECT_EQ(quitter->Question(), nullptr);
        EXPECT_EQ(newLayers(before), std::vector<std::string>{});
        PopupMessage::ClearPending();
        engine.step(kFrame);
    }

    // With no box up the same press closes both again, the popup and the tab.
    driver.pressKey(engine::Key::Escape);
    run(0.6);
    EXPECT_TRUE(closed(settings));
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::None);
    expectTheGameRunsOn();
}

}  // namespace
