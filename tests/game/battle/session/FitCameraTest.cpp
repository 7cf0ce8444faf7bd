// Covers the screen fitting: tall screens keep the width, wide ones the height, the camera's orthographic
// size follows, a backdrop takes the fitted size, and a screen of no size keeps the last fit.
#include <gtest/gtest.h>

#include "CameraRigFixture.h"
#include "game/battle/session/FitCamera.h"
#include "game/battle/session/SpriteFitCamera.h"

namespace {

// Every test sets the screen size before it creates a fit, so that size decides the first result.
// build() puts a camera with its fit on one object and a backdrop that reads the fit on another,
// and leaves them in the three pointers the tests check. The pointers hold one rig at a time, so a
// test that builds again destroys the old pair first.
class FitCameraTest : public camerarig::CameraRigTest {
protected:
    void build() {
        // Both links, cam and mFitCam, are filled in while this scope is open. Without a scope a
        // fit has its size as soon as addComponent returns, as the last test shows.
        engine::World::ConstructionScope scope(engine.world());
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        camera = cameraObject->addComponent<engine::Camera>();
        fit = cameraObject->addComponent<FitCamera>();
        fit->cam = camera;
        backdrop = engine::GameObject::create("Backdrop")->addComponent<SpriteFitCamera>();
        backdrop->mFitCam = fit;
    }

    engine::Camera* camera = nullptr;
    FitCamera* fit = nullptr;
    SpriteFitCamera* backdrop = nullptr;
};

TEST_F(FitCameraTest, ScreensOfEachShape) {
    struct Case {
        int width, height;
        bool keepWidth;
        float w, h;
    } cases[] = {
        {1080, 2400, true, 8.971467f, 8.971467f * 2400.0f / 1080.0f},
        {1536, 2048, false, 15.975f * 1536.0f / 2048.0f, 15.975f},
        {1080, 1920, true, 8.971467f, 8.971467f * 1920.0f / 1080.0f},  // exactly 16:9 keeps the width
        {1920, 1080, false, 15.975f * 1920.0f / 1080.0f, 15.975f},
    };
    // At 1080x2400 the kept width of 8.971467 gives a height of about 19.94 and an orthographic
    // size of about 9.97; at 1536x2048 the kept height of 15.975 gives a width of about 11.98.
    for (const Case& c : cases) {
        engine::Screen::setSize(c.width, c.height);
        build();
        frames(1);
        EXPECT_EQ(fit->IsKeepWidth, c.keepWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit->widthToBeSeen, c.w) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit->heightToBeSeen, c.h) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.h / 2.0f) << c.width << "x" << c.height;
        EXPECT_EQ(backdrop->transform().localScale(),
                  (engine::Vec3{fit->widthToBeSeen, fit->heightToBeSeen, 1.0f}));
        engine::destroy(&camera->gameObject());
        engine::destroy(&backdrop->gameObject());
        frames(1);
    }
}

TEST_F(FitCameraTest, AScreenWithoutSizeKeepsTheLastFit) {
    engine::Screen::setSize(1080, 2400);
    build();
    frames(1);
    const float w = fit->widthToBeSeen;
    const float h = fit->heightToBeSeen;
    // Both sides zero, then each alone: a zero on either side must stop the refit, since both
    // ratios divide by one of them.
    for (auto [width, height] : {std::pair{0, 0}, std::pair{1080, 0}, std::pair{0, 2400}}) {
        engine::Screen::setSize(width, height);
        fit->SetupCameraSize();
        fit->SetupScreenAndCamera(3.0f);
        backdrop->DoFitToCamSize();
        EXPECT_EQ(fit->widthToBeSeen, w);
        EXPECT_EQ(fit->heightToBeSeen, h);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), h / 2.0f);
        EXPECT_EQ(backdrop->transform().localScale(), (engine::Vec3{w, h, 1.0f}));
    }
}

TEST_F(FitCameraTest, WithoutACameraOrAFitNothingBreaks) {
    engine::Screen::setSize(1536, 2048);
    // No camera is linked and no frame has run, yet the size is there: 1536/2048 is 0.75, wider
    // than 9/16, so the height is kept.
    auto* alone = engine::GameObject::create("Fit")->addComponent<FitCamera>();
    EXPECT_FALSE(alone->IsKeepWidth);
    EXPECT_FLOAT_EQ(alone->heightToBeSeen, 15.975f);
    auto* unfitted = engine::GameObject::create("Backdrop")->addComponent<SpriteFitCamera>();
    frames(1);
    EXPECT_EQ(unfitted->transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
