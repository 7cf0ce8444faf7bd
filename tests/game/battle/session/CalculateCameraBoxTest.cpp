// Covers the camera-sized box: twice the orthographic size high and as wide as the screen's aspect makes
// it, every frame; left as it is without a camera, a box or a screen size.
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "game/battle/session/CalculateCameraBox.h"

namespace {

class CalculateCameraBoxTest : public camerarig::CameraRigTest {};

TEST_F(CalculateCameraBoxTest, FollowsTheCameraEveryFrame) {
    engine::GameObject* cameraObject = engine::GameObject::create("Camera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    auto* box = cameraObject->addComponent<engine::BoxCollider2D>();
    auto* sizer = cameraObject->addComponent<CalculateCameraBox>();
    frames(1);
    EXPECT_EQ(box->size(), (engine::Vec2{1.0f, 1.0f}));  // no references yet
    sizer->cam = camera;
    sizer->camBox = box;
    frames(1);
    EXPECT_EQ(box->size(), (engine::Vec2{20.0f, 10.0f}));  // 2 x 5 high, 1280 / 640 as wide
    EXPECT_EQ(sizer->ratio, 2.0f);
    camera->setOrthographicSize(3.0f);
    engine::Screen::setSize(900, 600);
    frames(1);
    EXPECT_EQ(sizer->sizeY, 6.0f);
    EXPECT_FLOAT_EQ(sizer->sizeX, 9.0f);
    EXPECT_EQ(box->size(), (engine::Vec2{sizer->sizeX, 6.0f}));
    engine::Screen::setSize(900, 0);
    frames(1);
    EXPECT_EQ(box->size(), (engine::Vec2{sizer->sizeX, 6.0f}));
    EXPECT_FLOAT_EQ(sizer->ratio, 1.5f);
}

}  // namespace
