// Covers the camera rig's front: the view size from the screen (and a screen of no size), the in-view and
// side questions, the instant and stepped zoom, follow start and stop, the rendering camera's switch, the
// random point in view, the ink overlay, and the world drawn through the rig's "MainCamera".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CameraRigFixture.h"
#include "engine/core/Smoothing.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameTag.h"
#include "game/ui/ScreenOverlayEffect.h"

namespace {

using camerarig::Rig;
using engine::Vec2;

// Each test builds a rig, runs one frame so that the controller's start applies the view size, and
// then calls the controller and reads the result from the camera, the box, the follower and the
// rig's root. The screen is twice as wide as high unless a test resizes it, so a view 20 wide is
// 10 high and the orthographic size, half the height, is 5. Zooms, following and random points all
// work from that view size and the root's position. The render test at the end checks the same rig
// through drawn pixels.
class GameCameraControllerTest : public camerarig::CameraRigTest {};

TEST_F(GameCameraControllerTest, CreationFindsTheCameraAndShakerAndSizesTheView) {
    Rig rig = buildRig();
    int changes = 0;
    // The callback is set after the rig is built but before its first frame, so the one change
    // counted below is the one made by the controller's start.
    rig.controller->OnCameraChange = [&changes] { ++changes; };
    frames(1);  // start applies the view size
    EXPECT_EQ(rig.controller->m_MainCamera.get(), rig.camera);
    EXPECT_EQ(rig.controller->m_CamShake.get(), rig.shaker);
    EXPECT_FLOAT_EQ(rig.controller->m_HeightToView, 10.0f);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 5.0f);
    EXPECT_EQ(rig.camBox->size(), (Vec2{20.0f, 10.0f}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rig.camBoxObject->tag(), GameTag::CAM_BOX);
    EXPECT_EQ(rig.camBoxObject->layer(), physics.layers().layerOf(GameTag::CAM_BOX));
    EXPECT_EQ(rig.camBoxObject->getComponent<CamBoxController>()->m_Cam.get(), rig.controller);
    EXPECT_EQ(rig.camBoxObject->getComponent<CamBoxController>()->m_CamBox.get(), rig.camBox);
}

TEST_F(GameCameraControllerTest, KeepingTheHeightOnlySizesTheBox) {
    // The settings are changed in the build callback, ahead of the start that reads them. With the
    // width not kept, the height of 7 goes to the box alone and the camera is not resized to 3.5.
    Rig rig = buildRig([](Rig& r) {
        r.controller->m_IsKeepWidth = false;
        r.controller->m_HeightToView = 7.0f;
    });
    frames(1);
    EXPECT_FLOAT_EQ(rig.controller->m_HeightToView, 7.0f);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 5.0f);  // the camera's own
    EXPECT_EQ(rig.camBox->size(), (Vec2{20.0f, 7.0f}));
}

TEST_F(GameCameraControllerTest, InViewAndSideQuestions) {
    Rig rig = buildRig();
    frames(1);
    // The root is moved off the origin so that a check which ignored the rig's position would
    // fail.
    rig.root->transform().setPosition({100.0f, 50.0f, -10.0f});
    GameCameraController& c = *rig.controller;  // view x 90..110, y 45..55
    struct Case {
        Vec2 pos;
        bool inside;
        int horizontal;
        int vertical;
    } cases[] = {
        {{100, 50}, true, 0, 0},      {{90, 50}, true, 0, 0},       {{110, 55}, true, 0, 0},
        {{90, 45}, true, 0, 0},       {{89.99f, 50}, false, 1, 0},  {{110.01f, 50}, false, 2, 0},
        {{100, 44.99f}, false, 0, 1}, {{100, 55.01f}, false, 0, 2}, {{80, 60}, false, 1, 2},
    };
    // Points on an edge count as inside. The side answers are 0 within the span, 1 beyond the low
    // edge and 2 beyond the high edge, each axis on its own: (80, 60) is left of 90 and above 55,
    // so it gives 1 and 2.
    for (const Case& k : cases) {
        EXPECT_EQ(c.CheckPointInsideCamera(k.pos), k.inside) << k.pos.x << "," << k.pos.y;
        EXPECT_EQ(c.CheckPointOutsideCameraHorizontal(k.pos), k.horizontal) << k.pos.x << "," << k.pos.y;
        EXPECT_EQ(c.CheckPointOutsideCameraVertical(k.pos), k.vertical) << k.pos.x << "," << k.pos.y;
    }
    // A positive offset shrinks the box on both axes (by half of it on each side), a negative one grows it.
    EXPECT_TRUE(c.CheckPointInsideCamera({91, 50}, 2.0f));
    // Offset 2 leaves x 91..109 and y 46..54, so 91 is still on the edge while 90.5 and a y of
    // 54.5 are out.
    EXPECT_FALSE(c.CheckPointInsideCamera({90.5f, 50}, 2.0f));
    EXPECT_FALSE(c.CheckPointInsideCamera({100, 54.5f}, 2.0f));
    // Offset -2 widens x to 89..111, which puts 89 on the edge.
    EXPECT_TRUE(c.CheckPointInsideCamera({89, 50}, -2.0f));
    EXPECT_EQ(c.GetBottomLeftPos(), (Vec2{90, 45}));
    EXPECT_EQ(c.GetTopRightPos(), (Vec2{110, 55}));
    EXPECT_FLOAT_EQ(c.CalcCamHeight(16.0f), 8.0f);
    EXPECT_EQ(c.CalcCamRatio(), 2.0f);
    engine::Screen::setSize(1000, 640);
    EXPECT_EQ(c.CalcCamRatio(), 1.0f);  // a whole-number quotient
}

TEST_F(GameCameraControllerTest, AScreenWithoutSizeKeepsTheView) {
    Rig rig = buildRig();
    frames(1);
    engine::Screen::setSize(0, 0);
    // The new width is taken over, but with no screen ratio to derive a height from, the height of
    // 10 and the orthographic size of 5 stay. CalcCamHeight likewise answers with the current
    // height whatever width it is asked about.
    rig.controller->SetCameraSize(12.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig.controller->m_WidthToView, 12.0f);
    EXPECT_FLOAT_EQ(rig.controller->m_HeightToView, 10.0f);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(rig.controller->CalcCamHeight(30.0f), 10.0f);
    EXPECT_EQ(rig.controller->CalcCamRatio(), 0.0f);
    // Only the height is zero here, the side that a width-to-height quotient divides by.
    engine::Screen::setSize(1280, 0);
    rig.controller->SetupCamera();
    EXPECT_FLOAT_EQ(rig.controller->m_HeightToView, 10.0f);
    EXPECT_FLOAT_EQ(rig.controller->CalcCamHeight(30.0f), 10.0f);
}

TEST_F(GameCameraControllerTest, InstantZoomSetsEverythingAtOnceAndMovesOneFollowStep) {
    Rig rig = buildRig();
    engine::GameObject* hero = target({6.0f, 1.0f});
    frames(1);
    // Puts the root back at a known place, so the expected step below can be worked out from
    // exactly this position.
    rig.root->transform().setPosition({0.0f, 0.0f, -10.0f});
    rig.controller->StartFollow(hero);
    int changes = 0;
    rig.controller->OnCameraChange = [&changes] { ++changes; };

    // A speed of 0 means at once. No frame runs between this call and the checks, so the follow
    // step seen below is made inside the call itself.
    rig.controller->SetCameraSize(16.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig.controller->m_WidthToView, 16.0f);
    EXPECT_FLOAT_EQ(rig.controller->m_HeightToView, 8.0f);
    EXPECT_EQ(rig.camBox->size(), (Vec2{16.0f, 8.0f}));
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), 4.0f);
    EXPECT_EQ(rig.controller->m_SpeedZoomCamera, 0.0f);
    EXPECT_EQ(changes, 1);

    // One smooth step towards the hero (both catch-ups pending: smooth time 0.3 s, the fixed step).
    engine::Vec3 velocity{};
    // The velocity starts at zero, so the positions match only if the follower also starts from
    // rest.
    const engine::Vec3 expected =
        engine::smoothDamp(engine::Vec3{0, 0, -10}, engine::Vec3{6, 1, 0}, velocity, 0.3f, 0.02f);
    const engine::Vec3 now = rig.root->transform().position();
    EXPECT_FLOAT_EQ(now.x, expected.x);
    EXPECT_FLOAT_EQ(now.y, expected.y);
    EXPECT_EQ(now.z, -10.0f);
    EXPECT_GT(now.x, 0.0f);
}

TEST_F(GameCameraControllerTest, SteppedZoomRunsOnRealTimeEvenWhenPausedAndLandsOnItsTarget) {
    Rig rig = buildRig();
    frames(1);
    // With the time scale at 0 scaled time stands still, so a zoom waiting on it would stay at its
    // first width.
    engine::Time::setTimeScale(0.0f);
    rig.controller->SetCameraSize(10.0f, 5.0f);
    EXPECT_EQ(rig.controller->m_SpeedZoomCamera, 5.0f);
    std::vector<float> widths{rig.controller->m_WidthToView};  // the first step runs at once
    // The limit of 200 frames ends the loop if the zoom stalls; the assertion after it then
    // reports the width reached.
    for (int i = 0; i < 200 && widths.back() != 10.0f; ++i) {
        frames(1, 0.015);
        widths.push_back(rig.controller->m_WidthToView);
        // The height is half the width and the orthographic size half of that, hence a quarter.
        EXPECT_FLOAT_EQ(rig.camera->orthographicSize(), widths.back() / 4.0f);  // height = width / 2
    }
    ASSERT_EQ(widths.back(), 10.0f);
    EXPECT_NEAR(20.0f - widths.front(), 0.075f, 1e-5f);
    // Speed 5 times 0.015 s is 0.075 a step. The last step is left out because it is cut short:
    // 133 full steps cover 9.975 of the 10 units and the 134th only the remaining 0.025, which is
    // how the width lands on exactly 10.
    for (size_t i = 1; i + 1 < widths.size(); ++i)
        EXPECT_NEAR(widths[i - 1] - widths[i], 0.075f, 1e-4f) << "step " << i;
    EXPECT_LE(widths[widths.size() - 2] - 10.0f, 0.075f + 1e-4f);
    EXPECT_EQ(widths.size(), 134u);  // ceil(10 / 0.075) steps
    frames(5, 0.015);
    EXPECT_EQ(rig.controller->m_WidthToView, 10.0f);
    EXPECT_EQ(rig.controller->m_ZoomRoutine, 0u);  // ended
}

TEST_F(GameCameraControllerTest, ANewZoomReplacesTheOneInProgressAndAnInstantOneLetsItGoOn) {
    Rig rig = buildRig();
    frames(1);
    rig.controller->SetCameraSize(10.0f, 5.0f);
    frames(10, 0.015);
    rig.controller->SetCameraSize(24.0f, 10.0f);  // 0.15 a step, upwards
    // Read after the new zoom's immediate first step, so the next frame shows a single step of 10
    // * 0.015. Had the old zoom kept running towards 10, its own 0.075 downwards would disturb the
    // difference.
    const float from = rig.controller->m_WidthToView;
    frames(1, 0.015);
    EXPECT_NEAR(rig.controller->m_WidthToView - from, 0.15f, 1e-4f);
    frames(200, 0.015);
    EXPECT_EQ(rig.controller->m_WidthToView, 24.0f);

    rig.controller->SetCameraSize(14.0f, 5.0f);
    frames(3, 0.015);
    // The jump to 30 leaves the running zoom's target alone. From there 16 units remain, about 214
    // steps at 0.075, well within the 400 frames given.
    rig.controller->SetCameraSize(30.0f, 0.0f);  // at once; the running zoom carries on towards 14
    EXPECT_EQ(rig.controller->m_WidthToView, 30.0f);
    frames(400, 0.015);
    EXPECT_EQ(rig.controller->m_WidthToView, 14.0f);
}

TEST_F(GameCameraControllerTest, FollowStartStopAndTheFollowerSettings) {
    Rig rig = buildRig();
    engine::GameObject* hero = target({3.0f, 2.0f});
    frames(1);
    GameCameraController& c = *rig.controller;
    c.StartFollow(hero);
    EXPECT_EQ(c.m_TargetFollow.get(), hero);
    EXPECT_EQ(rig.follow->m_Target.get(), hero);
    EXPECT_TRUE(rig.follow->m_EnableFollow);
    // Stopping clears the controller's own target and switches the follower off, so
    // m_EnableFollow, not the follower's target, tells whether it is following.
    c.StopFollow();
    EXPECT_FALSE(c.m_TargetFollow);
    EXPECT_FALSE(rig.follow->m_EnableFollow);
    EXPECT_EQ(rig.follow->m_Target.get(), hero);  // the follower keeps its target

    c.SetDamping(0.7f);
    EXPECT_EQ(rig.follow->m_Damping, 0.7f);
    rig.root->transform().setPosition({42.0f, 0.0f, -10.0f});
    // The limit is taken from the root's position at the time of the call, so the root has to be
    // moved first.
    c.SetCamLimitToCurPos();
    EXPECT_EQ(rig.follow->m_MinPos.x, 42.0f);
    // The 3 passed here does not become the view width, which is still 20 after both calls.
    c.SetCameraProperties(true, 3.0f);
    c.SetupCameraProps();
    EXPECT_EQ(c.m_WidthToView, 20.0f);
}

TEST_F(GameCameraControllerTest, TheRandomPointInViewComesFromTheGameplayStream) {
    Rig rig = buildRig();
    frames(1);
    rig.root->transform().setPosition({10.0f, -4.0f, -10.0f});
    engine::random().reseed(77);
    std::vector<Vec2> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(rig.controller->GetPosInsideCamera());
        EXPECT_TRUE(rig.controller->CheckPointInsideCamera(first.back()));
    }
    // The same seed rewinds the stream, so all 50 points must come back in order even with a
    // cosmetic draw before each one.
    engine::random().reseed(77);
    for (int i = 0; i < 50; ++i) {
        engine::random().cosmetic().Range(0.0f, 1.0f);  // effects drawing in between change nothing
        EXPECT_EQ(rig.controller->GetPosInsideCamera(), first[static_cast<size_t>(i)]);
    }
    engine::random().reseed(77);
    engine::Random& gameplay = engine::random().gameplay();
    // x is drawn before y, each as an offset of up to half the view from the rig's position.
    // Swapping the two draws would give other points for the same seed.
    const float x = 10.0f + gameplay.Range(-10.0f, 10.0f);
    const float y = -4.0f + gameplay.Range(-5.0f, 5.0f);
    EXPECT_EQ(first.front(), (Vec2{x, y}));
}

TEST_F(GameCameraControllerTest, TheInkOverlayPlaysWhenAttached) {
    Rig rig = buildRig();
    frames(1);
    rig.controller->DoInk();  // none attached: nothing
    auto* overlay = rig.axis->addComponent<ScreenOverlayEffect>();
    // Starting from 0 makes sure that the opacity of 1 checked below comes from DoInk.
    overlay->_BlendOpacity = 0.0f;
    rig.controller->_ScreenOverlayEffect = overlay;
    rig.controller->DoInk();
    EXPECT_EQ(overlay->_BlendOpacity, 1.0f);
}

// The frame is drawn through the rig's camera: a marker under the rig shows at the screen's centre, the
// shake offsets the picture, and with the camera turned off no world object is drawn.
class GameCameraRenderTest : public GameCameraControllerTest {
protected:
    // Packed as red, green, blue, alpha from the high byte down, so this is opaque blue and
    // 0x000000ff opaque black.
    static constexpr uint32_t kBlue = 0x0000ffffu;

    uint32_t pixelAt(int x, int y) {
        std::string error;
        auto renderer = engine::SoftwareRenderer::create(128, 64, error);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded here and the 0 returned only ends the call.
        EXPECT_TRUE(renderer) << error;
        if (!renderer) return 0;
        engine::FrameRenderer::main().render(engine.world(), *renderer);
        return renderer->pixelRgba8(x, y);
    }
};

TEST_F(GameCameraRenderTest, TheWorldIsDrawnThroughTheRigCamera) {
    // Matches the renderer's 128x64 picture and keeps the two-to-one shape, so the view is 20 by
    // 10 units at 6.4 pixels a unit.
    engine::Screen::setSize(128, 64);
    Rig rig = buildRig();
    engine::GameObject* other = engine::GameObject::create("Untagged camera");  // drawn through only untagged
    other->addComponent<engine::Camera>()->setBackgroundColor(engine::Color::black());
    engine::GameObject* hero = target({30.0f, 0.0f});
    auto* marker = hero->addComponent<engine::SpriteRenderer>("Images/Battle/hero_marker");
    marker->setSize({2.0f, 2.0f});
    rig.camera->setBackgroundColor(engine::Color::blue());
    rig.controller->StartFollow(hero);
    frames(1);
    EXPECT_EQ(engine::Camera::main(), rig.camera);
    EXPECT_EQ(pixelAt(64, 32), kBlue);  // the hero is out of view: background only
    // 150 fixed steps of 0.02 s are 3 s, ten times the 0.3 s smooth time, enough to close the 30
    // units to within 0.01.
    fixedSteps(150);
    EXPECT_NEAR(rig.root->transform().position().x, 30.0f, 0.01f);
    // 20 units over 128 pixels: the 2-unit marker covers about 13 pixels around the centre.
    EXPECT_NE(pixelAt(64, 32), kBlue);
    // The marker reaches about 6.4 pixels to each side of the centre, so 10 pixels out is
    // background again.
    EXPECT_EQ(pixelAt(64 + 10, 32), kBlue);

    rig.axis->transform().setLocalPosition({1.0f, 0.0f, 0.0f});  // a shake offset moves the picture left
    // One unit is 6.4 pixels, so the marker now spans roughly x 51 to 64: pixel 54 is on it and
    // pixel 68 is past its right edge.
    EXPECT_NE(pixelAt(64 - 10, 32), kBlue);
    EXPECT_EQ(pixelAt(64 + 4, 32), kBlue);
    rig.axis->transform().setLocalPosition({});

    // The shake offset is back at zero by now, so the centre pixel depends only on which camera
    // draws. The other camera's black background tells its picture from the rig's blue one.
    rig.controller->TurnOffCamera();
    EXPECT_FALSE(rig.camera->enabled());
    EXPECT_EQ(pixelAt(64, 32), 0x000000ffu);  // the untagged camera's picture: nothing of the battle's view
    rig.controller->TurnOnCamera();
    EXPECT_TRUE(rig.camera->enabled());
    EXPECT_NE(pixelAt(64, 32), kBlue);
}

}  // namespace
