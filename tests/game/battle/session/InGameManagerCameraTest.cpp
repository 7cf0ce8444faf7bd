// Covers the in-battle services' camera side over a real camera rig: shakes gated by the vibration setting
// unless forced, a running shake left alone, and the view questions with and without a camera.
#include <gtest/gtest.h>

#include "game/battle/session/CameraRigFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/player/GameSetting.h"

namespace {

class InGameManagerCameraTest : public camerarig::CameraRigTest {};

TEST_F(InGameManagerCameraTest, WithoutACameraViewQuestionsAnswerNoAndShakesAreSkipped) {
    EXPECT_FALSE(InGameManager::CheckPointInsideCamera({0, 0}));
    EXPECT_FALSE(InGameManager::CheckPointInsideCamera({0, 0}, 1));
    EXPECT_EQ(InGameManager::GetPointInsideCamera(), (engine::Vec2{0, 0}));
    InGameManager::ShakeCam(0.2f, 4, 5, true);
    EXPECT_FALSE(InGameManager::getInstance()->m_Cam);
}

TEST_F(InGameManagerCameraTest, ShakesFollowTheVibrationSettingUnlessForced) {
    camerarig::Rig rig = buildRig();
    frames(1);
    InGameManager* manager = InGameManager::getInstance();
    EXPECT_EQ(manager->m_Cam.get(), rig.controller);
    const engine::Vec3 at = rig.root->transform().position();
    EXPECT_TRUE(InGameManager::CheckPointInsideCamera({at.x, at.y}));

    GameSetting::getInstance()->VIBRATION = false;
    InGameManager::ShakeCamSmall();
    EXPECT_FALSE(rig.shaker->_isShaking);
    // Forced, the request reaches the camera, whose shaker itself stays still while vibration is off.
    InGameManager::ShakeCam(0.2f, 4, 5, true);
    EXPECT_FALSE(rig.shaker->_isShaking);

    GameSetting::getInstance()->VIBRATION = true;
    InGameManager::ShakeCam(0.2f, 5, 3, false);
    EXPECT_TRUE(rig.shaker->_isShaking);
    EXPECT_EQ(rig.shaker->_shakeCount, 5);
    // A shake already running is neither restarted nor extended.
    InGameManager::ShakeCam(0.5f, 9, 9, true);
    EXPECT_EQ(rig.shaker->_shakeCount, 5);
    EXPECT_FLOAT_EQ(rig.shaker->_shakeIntensity, 0.2f);
    frames(600);
    EXPECT_FALSE(rig.shaker->_isShaking);
    InGameManager::ShakeCamSmall();
    EXPECT_TRUE(rig.shaker->_isShaking);
}

}  // namespace
