// Covers the whack-a-mole popup over the loaded home scene: the home battle's camera is off while the popup
// is shown and back on once it closes.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/battle/session/GameCameraController.h"
#include "game/core/GameFeature.h"
#include "game/home/HomeSceneFixture.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/modes/whackamole/PopupWhackAMole.h"

namespace {

class PopupWhackAMoleHomeTest : public hometest::HomeLoadedFixture {
protected:
    void TearDown() override {
        if (PopupWhackAMole* popup = PopupWhackAMole::Instance()) popup->RemovePopup();
        if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::Instance()) rules->RemovePopup();
        HomeLoadedFixture::TearDown();
    }
    bool BattleCameraOn() const {
        const GameCameraController* camera = home->inGameBase()->m_CameraController.get();
        return camera != nullptr && camera->m_MainCamera && camera->m_MainCamera->enabled();
    }
};

TEST_F(PopupWhackAMoleHomeTest, TheHomeBattlesCameraIsOffWhileThePopupIsShown) {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::WhackAMole);
    ASSERT_TRUE(BattleCameraOn());
    PopupWhackAMole* popup = PopupWhackAMole::ShowPopup();
    ASSERT_NE(popup, nullptr);
    run(0.2);
    EXPECT_FALSE(BattleCameraOn());
    popup->Hide();
    run(0.5);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(BattleCameraOn());
}

}  // namespace
