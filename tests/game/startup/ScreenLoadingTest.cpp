// Covers a scene change behind the loading screen: the load starts 1.75 s after the call, the bar starts at
// 0 and hides past 0.95, the game data is stored before the new scene starts, the tutorial hears of the
// load, the screen hides 0.5 s (1.5 s with the banner) after the load, the ad reloads when online, and a
// screenshot shows the bar filled to the progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/SqlConnection.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenLoading.h"
#include "game/ui/GameUiFixture.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"

namespace {

using platform::NetworkReachability;

class ScreenLoadingTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        engine::preferences().SetString("game_player_id", "p1");
        DBHelper::SetGameDataWriteDelay(1000.0);  // only a forced save reaches the file
        engine.scenes().registerScene("SceneHome", [this] {
            ++homeStarts;
            goldOnDiskAtStart = storedGold();
        });
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
    }
    void TearDown() override {
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
        SavedStateTest::TearDown();
    }

    std::optional<double> storedGold() {
        SqlConnection raw(dbFile);
        auto statement = raw.prepare("select \"gold\" from \"DBGameData\"");
        if (!statement.step()) return std::nullopt;
        return std::stod(std::string(statement.columnText(0)));
    }
    void changeGold(int32_t gold) {
        auto row = DBHelper::GetGameData();
        if (!row) {
            row = DBGameData::NewGameData();
            row->playerUid = "p1";
            DBHelper::SaveGameData(row, true);
        }
        row->gold = gold;
        DBHelper::SaveGameData(row, false);
    }
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds / kFrame + 0.5), kFrame); }
    double now() const { return engine.clock().realTime; }

    // Loads the home scene behind the screen; returns the real time at which the scene started, after
    // checking the wait, the bar and the save on the way.
    double loadHome(ScreenLoading* screen) {
        changeGold(100);
        const double called = now();
        SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, false);
        changeGold(200);  // after the call's own save: only the load's save stores it
        EXPECT_TRUE(screen->IsShowing());
        EXPECT_FLOAT_EQ(screen->BarProgress(), 0.0f);
        EXPECT_TRUE(screen->BarVisible());
        run(1.7);
        EXPECT_EQ(storedGold(), 100.0) << "the load has not started before 1.75 s";
        EXPECT_EQ(homeStarts, 0);
        bool barSeenMidway = false;
        while (homeStarts == 0 && now() - called < 5.0) {
            engine.step(kFrame);
            const float progress = screen->BarProgress();
            EXPECT_EQ(screen->BarVisible(), progress <= 0.95f) << progress;
            barSeenMidway |= screen->BarVisible() && progress > 0.0f;
        }
        EXPECT_EQ(homeStarts, 1);
        EXPECT_TRUE(barSeenMidway);
        EXPECT_EQ(goldOnDiskAtStart, 200.0) << "stored before the new scene started";
        return now();
    }

    static constexpr double kFrame = 1.0 / 32.0;
    engine::Engine engine;
    int homeStarts = 0;
    std::optional<double> goldOnDiskAtStart;
};

TEST_F(ScreenLoadingTest, TheScreenHoldsHalfASecondAfterTheLoad) {
    const engine::log::TestModeLog testModeLog;
    engine::log::setLevel(engine::log::Level::Trace);
    engine::log::Capture capture;
    ScreenLoading* screen = ScreenLoading::getInstance();
    loadHome(screen);
    run(0.1);
    EXPECT_FLOAT_EQ(screen->BarProgress(), 1.0f);
    EXPECT_FALSE(screen->BarVisible());
    EXPECT_EQ(capture.count("Tutorial update new scene"), 1u);
    run(0.3);
    EXPECT_TRUE(screen->IsShowing());
    run(0.2);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_EQ(platform::adMediationStandIn().loads(platform::AdFormat::Interstitial), 0)
        << "offline: no ad reload";
    EXPECT_EQ(platform::adMediationStandIn().loads(platform::AdFormat::Rewarded), 0);
}

TEST_F(ScreenLoadingTest, WithTheBannerTheScreenHoldsOneAndAHalfSeconds) {
    platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
    ScreenLoading* screen = ScreenLoading::getInstance();
    screen->m_ShowBanner = true;
    loadHome(screen);
    EXPECT_EQ(platform::adMediationStandIn().loads(platform::AdFormat::Interstitial), 1);
    EXPECT_EQ(platform::adMediationStandIn().loads(platform::AdFormat::Rewarded), 1);
    run(1.4);
    EXPECT_TRUE(screen->IsShowing());
    run(0.2);
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(ScreenLoadingTest, WithoutTheLoadingPictureTheScreenHidesThroughATween) {
    ScreenLoading* screen = ScreenLoading::getInstance();
    screen->AnimShow(false);
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_FALSE(screen->m_PanelLoadingImg->activeSelf());
    screen->AnimHide();
    EXPECT_TRUE(screen->IsShowing()) << "hidden at the next tween update";
    engine.step(kFrame);
    EXPECT_FALSE(screen->IsShowing());

    screen->AnimShow(true);
    EXPECT_TRUE(screen->m_PanelLoadingImg->activeSelf());
    screen->AnimHide();
    EXPECT_FALSE(screen->IsShowing());
}

class ScreenLoadingLookTest : public gameui::GameUiTest {};

TEST_F(ScreenLoadingLookTest, ScreenshotShowsThePictureAndTheBarFilledToTheProgress) {
    ScreenLoading* screen = ScreenLoading::getInstance();
    screen->AnimShow(true);
    screen->UpdateProgress(0.5f);
    run(0.1);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "screen-loading.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    EXPECT_EQ(rgb(20, 20), 0x181C2Cu);     // the screen's ground
    EXPECT_EQ(rgb(320, 520), 0x3A405Cu);   // the loading picture panel
    EXPECT_EQ(rgb(100, 1106), 0xFFD65Au);  // the filled half of the bar
    EXPECT_EQ(rgb(540, 1106), 0x0C0E16u);  // the rest of the bar
    EXPECT_EQ(driver.text("m_LbMsg"), "Loading...");
}

}  // namespace
