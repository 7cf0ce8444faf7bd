// Covers the terms popup: its show (not counted, the configuration refresh logged), agreeing with and
// without a player token, the way home by the configuration and through the asset check when bundles are
// needed, the two links, the retry event and the way back to the splash scene.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/core/Constants.h"
#include "game/database/GameRulesFixture.h"
#include "game/scene/SceneConfig.h"
#include "game/server/APIHelper.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAnalytics.h"
#include "game/startup/PopupTerm.h"
#include "game/startup/SceneCheckAssets.h"
#include "game/ui/GameUiFixture.h"
#include "platform/push/Push.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/url/UrlOpener.h"

namespace {

// Shows the terms popup in a small start scene, clicks its buttons and checks the logged events,
// opened links and loaded scenes. The scenes are registered with functions that only note their
// names, so the list in loads gives the order in which the popup's ways out were taken. Remote
// values, tokens and configuration are set by each test at the point where the popup should read
// them. The loading screen delays the scene change, so tests run some seconds before they look at
// loads.
class PopupTermTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine.resources().registerTemplate(PopupTerm::kTemplatePath, &PopupTerm::BuildTemplate);
        // The name is captured by value, because the loop variable is gone when a scene is loaded
        // later.
        for (const std::string& name : {SceneConfig::SCENE_HOME, SceneConfig::SCENE_CHECK_ASSETS,
                                        SceneConfig::SCENE_SPLASH, std::string("SceneStart")})
            engine.scenes().registerScene(name, [this, name] { loads.push_back(name); });
        engine.scenes().loadSceneAsync("SceneStart");
        run(0.1);
        // The start scene noted its own name, so the list is emptied; from here on it holds just
        // what the test causes.
        loads.clear();
        platform::urlOpenerStandIn().clear();
        // The event log outlives a test, so it is cleared on both sides; the counts below would
        // otherwise include earlier events.
        sentanalytics::Clear();
    }
    void TearDown() override {
        sentanalytics::Clear();
        platform::urlOpenerStandIn().clear();
        GameUiTest::TearDown();
    }

    PopupTerm* show() {
        PopupTerm* popup = PopupTerm::getInstance();
        // ASSERT cannot be used in a function that returns a value, so a missing popup is reported
        // here and null goes back to the caller.
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) popup->Show();
        run(0.1);
        return popup;
    }
    static std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        for (const sentanalytics::Event& event : sentanalytics::Events())
            names.push_back(event.name);
        return names;
    }
    static int count(const std::string& name) {
        int found = 0;
        for (const std::string& logged : eventNames())
            found += logged == name ? 1 : 0;
        return found;
    }

    std::vector<std::string> loads;
};

TEST_F(PopupTermTest, ShowIsNotCountedAndLogsHowTheConfigurationRefreshWent) {
    PopupTerm* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->IsCounted());
    EXPECT_FALSE(popup->import_ok);
    // The refresh answers from the client's worker: frames wait briefly for it, within seconds.
    for (int frame = 0; frame < 600 && count("load_config_success") + count("load_config_fail") == 0;
         ++frame) {
        engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(5));
        engine.step(1.0 / 60.0);
    }
    // The sum must be exactly one, so a refresh that reported twice, or both ways, fails as well.
    EXPECT_EQ(count("load_config_success") + count("load_config_fail"), 1);
    EXPECT_EQ(count("load_config_fail"), 1) << "no game server: the refresh fails";
}

TEST_F(PopupTermTest, AgreeingWithoutATokenLogsTermfStartsPushAndGoesHomeThroughTheLoadingScreen) {
    // Both values are set first so that the test can see agreeing clear them; with nothing stored,
    // the checks below would prove little.
    GamePlayerPrefs::SetIsSaveOneSignalID(true);
    GamePlayerPrefs::SaveCurHeroID("hero-7");
    PopupTerm* popup = show();
    ASSERT_TRUE(driver.click("BtnAgree"));
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(count("termf"), 1);
    EXPECT_EQ(count("term"), 0);
    EXPECT_TRUE(platform::pushStandIn().initialized());
    EXPECT_FALSE(GamePlayerPrefs::IsSaveOneSignalID());
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "");
    run(3.0);  // the loading screen starts the load 1.75 s after it shows
    EXPECT_EQ(loads, std::vector<std::string>{SceneConfig::SCENE_HOME});
}

TEST_F(PopupTermTest, AgreeingWithATokenLogsTerm) {
    // The token has to be there before the popup is shown, because import_ok is checked before any
    // button is clicked.
    APIHelper::SetPlayerToken("token-1");
    show();
    EXPECT_TRUE(PopupTerm::Instance()->import_ok);
    ASSERT_TRUE(driver.click("BtnAgree"));
    EXPECT_EQ(count("term"), 1);
    EXPECT_EQ(count("termf"), 0);
}

TEST_F(PopupTermTest, WithTheWayHomeTurnedOffThePopupHidesAndTheSceneStays) {
    gamerules::writeConfig({{PopupTerm::kConfigToHome, "0"}});
    PopupTerm* popup = show();
    ASSERT_TRUE(driver.click("BtnAgree"));
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // As long a run as in the test that goes home, so a load that was only delayed would be seen
    // here.
    run(3.0);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(engine.scenes().activeSceneName(), "SceneStart");
}

TEST_F(PopupTermTest, WhenBundlesAreNeededTheAssetCheckLoadsWithTheWayHomeAsItsNextAction) {
    Constants::USE_ASSET_BUNDLE = true;
    // Emptied first, so an action found after the click was set by this popup and not left by an
    // earlier use.
    SceneCheckAssets::ActionNext() = nullptr;
    PopupTerm* popup = show();
    ASSERT_TRUE(driver.click("BtnAgree"));
    EXPECT_FALSE(popup->gameObject().activeSelf());
    run(0.5);
    // Home must not be in the list yet: the popup hands the way home over and does not take it
    // itself.
    EXPECT_EQ(loads, std::vector<std::string>{SceneConfig::SCENE_CHECK_ASSETS});
    ASSERT_TRUE(SceneCheckAssets::ActionNext());
    // Calls the action in place of the asset check, whose scene here only notes its name.
    SceneCheckAssets::ActionNext()();
    run(3.0);
    EXPECT_EQ(loads, (std::vector<std::string>{SceneConfig::SCENE_CHECK_ASSETS, SceneConfig::SCENE_HOME}));
}

TEST_F(PopupTermTest, TheLinksOpenOnlyWhenConfigured) {
    show();
    ASSERT_TRUE(driver.click("BtnPrivacy"));
    ASSERT_TRUE(driver.click("BtnTOS"));
    EXPECT_TRUE(platform::urlOpenerStandIn().opened().empty()) << "no built-in links";
    // The links are set while the popup is already open, so the buttons must look them up at the
    // click and not when the popup is shown.
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::KEY_APP_POLICY_URL, std::string("https://example.org/privacy")},
         {MyFirebase::KEY_APP_TOS_URL, std::string("https://example.org/terms")}});
    ASSERT_TRUE(driver.click("BtnPrivacy"));
    ASSERT_TRUE(driver.click("BtnTOS"));
    // Just the two later clicks are listed, in click order, so the first two clicks opened nothing
    // and did not close the popup.
    EXPECT_EQ(platform::urlOpenerStandIn().opened(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
}

TEST_F(PopupTermTest, RetryLogsRttAndTheWayBackLoadsTheSplashScene) {
    PopupTerm* popup = show();
    // Called directly, without a click; the one event it logs is what is checked.
    popup->AskRetry();
    EXPECT_EQ(count("rtt"), 1);
    GamePlayerPrefs::SaveCurHeroID("hero-7");
    popup->GoToFlashScreen();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // The way back clears the chosen hero just as agreeing does, though it leads to the splash
    // scene and not home.
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "");
    run(3.0);
    EXPECT_EQ(loads, std::vector<std::string>{SceneConfig::SCENE_SPLASH});
}

}  // namespace
