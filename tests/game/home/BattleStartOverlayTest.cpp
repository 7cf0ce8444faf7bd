// The battle's mission start restarts the frame-rate overlay's counts a quarter second later, once, and
// only while the frame-rate flag is set.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/debug/tester/MyMiniProfiler.h"
#include "game/home/HomeSceneFixture.h"

namespace {

class BattleStartOverlayTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        savedShowFps = static_cast<bool>(Constants::SHOW_FPS);
    }
    void TearDown() override {
        Constants::SHOW_FPS = savedShowFps;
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

    bool savedShowFps = false;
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

}  // namespace
