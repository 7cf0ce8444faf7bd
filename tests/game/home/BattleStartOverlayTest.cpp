// The battle's mission start restarts the frame-rate overlay's counts a quarter second later, once, and
// only while the frame-rate flag is set; under the test mode the overlay shows over the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/core/Constants.h"
#include "game/home/HomeSceneFixture.h"
#include "game/ui/MyMiniProfiler.h"

namespace {

// Some channel far apart: more than the drift of the sky's colour between two frames.
bool battleStartOverlayDiffers(uint32_t a, uint32_t b) {
    for (int shift = 8; shift <= 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > 40 || d < -40) return true;
    }
    return false;
}

class BattleStartOverlayTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        savedShowFps = static_cast<bool>(Constants::SHOW_FPS);
        savedTestMode = static_cast<bool>(Constants::TEST_MODE);
    }
    void TearDown() override {
        Constants::SHOW_FPS = savedShowFps;
        Constants::TEST_MODE = savedTestMode;
        HomeSceneFixture::TearDown();
    }

    // Loads the home scene frame by frame until its battle has started its mission.
    InGameBase* startMission() {
        engine.scenes().loadSceneAsync(SceneConfig::SCENE_HOME);
        engine.step(kFrame);
        enemytest::SaveShippedEnemyRows();
        for (int frame = 0; frame < 100; ++frame) {
            InGameBase* root = InGameBase::instance.get();
            if (root != nullptr && root->m_IsStartMission) return root;
            engine.step(kFrame);
        }
        return nullptr;
    }
    // An overlay that holds the counts of an earlier battle and does not collect.
    MyMiniProfiler* staleOverlay() {
        MyMiniProfiler* overlay = MyMiniProfiler::getInstance();
        if (overlay == nullptr) return nullptr;
        overlay->EndCollectData();
        overlay->m_CountLowFPS = 7;
        overlay->m_CountWarningFPS = 3;
        return overlay;
    }

    std::optional<engine::Image> shootHome(const char* name) {
        const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, file, 360, 640, error)) << error;
        std::optional<engine::Image> image = engine::readImage(file, error);
        EXPECT_TRUE(image) << error;
        return image;
    }

    bool savedShowFps = false;
    bool savedTestMode = false;
};

TEST_F(BattleStartOverlayTest, WithTheFlagTheCountsRestartAQuarterSecondAfterTheMissionStarts) {
    Constants::SHOW_FPS = true;
    MyMiniProfiler* overlay = staleOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(startMission(), nullptr);
    run(0.2);
    EXPECT_FALSE(overlay->COLLECTING);
    EXPECT_EQ(overlay->m_CountLowFPS, 7);
    run(0.1);
    EXPECT_TRUE(overlay->COLLECTING);
    EXPECT_EQ(overlay->m_CountLowFPS, 0);  // 50 frames a second read Medium: nothing counted since
    EXPECT_EQ(overlay->m_CountWarningFPS, 0);
}

TEST_F(BattleStartOverlayTest, WithoutTheFlagTheOverlayIsLeftAlone) {
    Constants::SHOW_FPS = false;
    MyMiniProfiler* overlay = staleOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(startMission(), nullptr);
    run(1.0);
    EXPECT_FALSE(overlay->COLLECTING);
    EXPECT_EQ(overlay->m_CountLowFPS, 7);
}

TEST_F(BattleStartOverlayTest, UnderTheTestModeTheReadingAndCountsShowInTheUpperLeftCorner) {
    Constants::SHOW_FPS = true;
    Constants::TEST_MODE = true;
    MyMiniProfiler* overlay = staleOverlay();
    ASSERT_NE(overlay, nullptr);
    InGameBase* root = startMission();
    ASSERT_NE(root, nullptr);
    run(0.5);
    // A release build forces the test mode off: the overlay collects there but never shows.
    const bool shows = !Constants::IS_RELEASE_BUILD;
    EXPECT_TRUE(overlay->COLLECTING);
    ASSERT_EQ(overlay->IsShown(), shows);
    if (shows) {
        EXPECT_EQ(overlay->m_LbFPS->text(), "50/60");  // the fixed 1/50 s step against the 60 asked for
        EXPECT_EQ(overlay->m_LbCountLow->text(), "Low: 0");
        EXPECT_EQ(overlay->m_LbCountWarning->text(), "Warning: 0");
    }

    // Paused, the fight holds still: the two shots differ by the overlay and the sky's slow drift.
    root->DoPause(true);
    run(0.1);
    const std::optional<engine::Image> shown = shootHome("fps-overlay-shown.png");
    overlay->Hide();
    run(0.1);
    const std::optional<engine::Image> hidden = shootHome("fps-overlay-hidden.png");
    ASSERT_TRUE(shown && hidden);
    // The pixels the overlay changed (the sky drifts by a few units), inside its corner (the
    // left half of the top third) and elsewhere.
    int inCorner = 0, elsewhere = 0, whiteText = 0;
    for (int y = 0; y < shown->height; ++y)
        for (int x = 0; x < shown->width; ++x) {
            const uint32_t a = shown->at(x, y);
            if (!battleStartOverlayDiffers(a, hidden->at(x, y))) continue;
            if (x >= shown->width / 2 || y >= shown->height / 3) {
                ++elsewhere;
                continue;
            }
            ++inCorner;
            if ((a >> 24) >= 230 && ((a >> 16) & 0xFF) >= 230 && ((a >> 8) & 0xFF) >= 230) ++whiteText;
        }
    EXPECT_EQ(elsewhere, 0);
    if (shows) {
        EXPECT_GT(inCorner, 3000) << "a dark box";
        EXPECT_GT(whiteText, 100) << "white label texts on it";
    } else {
        EXPECT_EQ(inCorner, 0);
    }
}

}  // namespace
