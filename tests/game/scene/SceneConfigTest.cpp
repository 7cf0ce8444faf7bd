// Covers the scene loads: the progress values of a progress load, the game data written before the new
// scene starts, the time-scale reset of the plain load, the busy overlay and the bare load that saves
// nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/SqlConnection.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenLoading.h"
#include "game/ui/PopupLoading.h"

namespace {

class SceneConfigTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        engine::preferences().SetString("game_player_id", "p1");
        DBHelper::SetGameDataWriteDelay(1000.0);  // only a forced save reaches the file
        engine.scenes().registerScene("SceneHome", [this] {
            ++homeStarts;
            goldOnDiskAtStart = storedGold();
            timeScaleAtStart = engine::Time::timeScale();
        });
    }

    // The gold of the stored game-data row, read on a connection of its own; none without a row.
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

    bool runUntilHome(int64_t maxFrames = 600) {
        return engine.runUntil([&] { return homeStarts > 0; }, maxFrames, kFrame);
    }

    static constexpr double kFrame = 1.0 / 32.0;  // exact in binary, so the phase boundary is too
    engine::Engine engine;
    int homeStarts = 0;
    std::optional<double> goldOnDiskAtStart;
    float timeScaleAtStart = -1.0f;
};

TEST_F(SceneConfigTest, ProgressLoadReportsSimulatedStepsThenTheRealShareAndOne) {
    changeGold(777);
    std::vector<float> reports;
    bool finished = false;
    SceneConfig::getInstance()->SetContinueRequest(true);
    SceneConfig::getInstance()->LoadSceneAsync(
        SceneConfig::SCENE_HOME, [&](float p) { reports.push_back(p); }, [&] { finished = true; });
    // Written at once, before the scene changes.
    EXPECT_EQ(storedGold(), 777.0);
    ASSERT_TRUE(engine.runUntil([&] { return finished; }, 200, kFrame));
    EXPECT_EQ(goldOnDiskAtStart, 777.0);
    EXPECT_FALSE(SceneConfig::getInstance()->m_ContinueRequestExist);
    // Frames of 1/32 s: simulated tenths at 0, 1/32, 2/32 and 3/32 s of game time (the fourth frame is past
    // the 0.1 s phase), then 40 % + 0.9 x 60 % once the engine has loaded the scene, reported as 1, and 1
    // again in the frame it switches.
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 1.0f, 1.0f};
    ASSERT_EQ(reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(reports[i], expected[i]) << i;
    EXPECT_EQ(SceneConfig::GetCurScene(), "SceneHome");
}

TEST_F(SceneConfigTest, ProgressLoadStartedWhilePausedStillFinishes) {
    engine::Time::setTimeScale(0.0f);
    std::vector<float> reports;
    bool finished = false;
    SceneConfig::getInstance()->LoadSceneAsync(
        SceneConfig::SCENE_HOME, [&](float p) { reports.push_back(p); }, [&] { finished = true; });
    ASSERT_TRUE(engine.runUntil([&] { return finished; }, 200, kFrame));
    ASSERT_GE(reports.size(), 3u);
    EXPECT_FLOAT_EQ(reports[1], 0.1f);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    EXPECT_EQ(SceneConfig::GetCurScene(), "SceneHome");
}

TEST_F(SceneConfigTest, ProgressLoadWithoutCallbacksStillLoadsAndClearsTheContinueRequest) {
    SceneConfig::getInstance()->SetContinueRequest(true);
    SceneConfig::getInstance()->LoadSceneAsync(SceneConfig::SCENE_HOME, nullptr, nullptr);
    ASSERT_TRUE(runUntilHome());
    engine.runFrames(2, kFrame);
    EXPECT_FALSE(SceneConfig::getInstance()->m_ContinueRequestExist);
}

TEST_F(SceneConfigTest, PlainLoadFromPauseRestoresTimeScaleAndSavesBeforeTheSceneStarts) {
    changeGold(1234);
    engine::Time::setTimeScale(0.0f);
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing());
    EXPECT_EQ(PopupLoading::getInstance()->Message(), "Loading");
    ASSERT_TRUE(runUntilHome());
    EXPECT_EQ(goldOnDiskAtStart, 1234.0);
    EXPECT_FLOAT_EQ(timeScaleAtStart, 1.0f);
    engine.runFrames(20, kFrame);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
}

TEST_F(SceneConfigTest, PlainLoadWithoutOverlayStillAsksItToHide) {
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, false);
    ASSERT_TRUE(runUntilHome());
    engine.runFrames(20, kFrame);
    // The hide made the overlay object and left it hidden; nothing was ever shown.
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
    EXPECT_FALSE(PopupLoading::getInstance()->IsVisible());
}

TEST_F(SceneConfigTest, BareLoadNeitherSavesNorResetsTheTimeScale) {
    changeGold(555);
    const std::optional<double> before = storedGold();
    engine::Time::setTimeScale(0.5f);
    bool finished = false;
    SceneConfig::getInstance()->LoadSceneAsyncSimple(SceneConfig::SCENE_HOME, [&] { finished = true; });
    ASSERT_TRUE(engine.runUntil([&] { return finished; }, 100, kFrame));
    EXPECT_EQ(goldOnDiskAtStart, before);
    EXPECT_NE(before, 555.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(SceneConfigTest, LoadingScreenWaitsThenFollowsTheProgressLoad) {
    changeGold(99);
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, false);
    EXPECT_EQ(storedGold(), 99.0);
    ScreenLoading* screen = ScreenLoading::getInstance();
    EXPECT_TRUE(screen->IsShowing());
    engine.runFrames(static_cast<int64_t>(1.7 / kFrame), kFrame);
    EXPECT_EQ(homeStarts, 0);
    EXPECT_FLOAT_EQ(screen->BarProgress(), 0.0f);
    ASSERT_TRUE(runUntilHome());
    engine.runFrames(5, kFrame);
    EXPECT_FLOAT_EQ(screen->BarProgress(), 1.0f);
    EXPECT_FALSE(screen->BarVisible());
    engine.runFrames(static_cast<int64_t>(0.6 / kFrame), kFrame);
    EXPECT_FALSE(screen->IsShowing());
}

}  // namespace
