// Covers the full-screen overlay: the ink image shown for 1.5 s and faded linearly, a new overlay during a
// fade, and the texture blend handed to the camera's post-process.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/ScreenOverlayEffect.h"

namespace {

using namespace engine::ui;

constexpr double kOverlayFrame = 1.0 / 64.0;

class ScreenOverlayEffectTest : public engine::ui::testing::UiTest {
protected:
    ScreenOverlayEffect* overlay(bool textureMode) {
        ink = createImage("Ink", &canvas()->gameObject(), ElementOptions::stretch());
        engine::GameObject* cameraObject = engine::GameObject::create("Battle Camera");
        cameraObject->setActive(false);
        camera = cameraObject->addComponent<engine::Camera>();
        auto* effect = cameraObject->addComponent<ScreenOverlayEffect>();
        effect->_EnableImageEffect = textureMode;
        effect->_InkBg = ink;
        effect->_CurrentShader = "Hidden/BlendOverlay";
        effect->_BlendTexture = "Images/FX/ink";
        cameraObject->setActive(true);
        run(kOverlayFrame);  // its first frame hides the ink
        return effect;
    }
    void run(double seconds) {
        engine.runFrames(static_cast<int64_t>(seconds / kOverlayFrame + 0.5), kOverlayFrame);
    }

    Image* ink = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(ScreenOverlayEffectTest, InkShowsFullyForASecondAndAHalfThenFadesLinearly) {
    ScreenOverlayEffect* effect = overlay(false);
    EXPECT_EQ(ink->alpha(), 0.0f);
    effect->DoOverlay();
    EXPECT_EQ(ink->alpha(), 1.0f);
    run(1.5);
    EXPECT_EQ(ink->alpha(), 1.0f);
    struct Step {
        double after;
        float alpha;
    } steps[] = {{0.25, 2.0f / 3.0f}, {0.25, 1.0f / 3.0f}, {0.25, 0.0f}, {1.0, 0.0f}};
    for (const Step& step : steps) {
        run(step.after);
        EXPECT_NEAR(ink->alpha(), step.alpha, 1.0f / 48.0f);  // within a frame of the fade
    }
    EXPECT_FALSE(effect->_OnFade);
    EXPECT_EQ(camera->postProcess(), nullptr);  // the ink needs no post-process
}

TEST_F(ScreenOverlayEffectTest, AnOverlayDuringAFadeStartsFullAndFadesAtOnce) {
    ScreenOverlayEffect* effect = overlay(false);
    effect->DoOverlay();
    run(1.5 + 0.375);
    EXPECT_NEAR(ink->alpha(), 0.5f, 1.0f / 48.0f);
    effect->DoOverlay();  // the fade is still running: it fades again from full
    EXPECT_EQ(ink->alpha(), 1.0f);
    run(0.375);
    EXPECT_NEAR(ink->alpha(), 0.5f, 1.0f / 48.0f);
    run(0.5);
    EXPECT_EQ(ink->alpha(), 0.0f);
    run(1.0);  // its own fade call, 1.5 s after the second overlay, finds nothing left to fade
    EXPECT_EQ(ink->alpha(), 0.0f);
}

TEST_F(ScreenOverlayEffectTest, TextureModeBlendsThroughTheCamera) {
    ScreenOverlayEffect* effect = overlay(true);
    effect->DoOverlay();
    run(kOverlayFrame);
    const std::shared_ptr<engine::Material>& material = camera->postProcess();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), "Hidden/BlendOverlay");
    EXPECT_EQ(material->properties().texture(engine::material_property::kBlendTexture), "Images/FX/ink");
    EXPECT_EQ(material->properties().floatValue(engine::material_property::kOpacity), 1.0f);
    run(1.5 + 0.75 + 0.1);
    EXPECT_EQ(material->properties().floatValue(engine::material_property::kOpacity), 0.0f);

    effect->_CurrentShader.clear();  // no shader: the screen is drawn unchanged
    run(kOverlayFrame);
    EXPECT_EQ(camera->postProcess(), nullptr);
    effect->_CurrentShader = "Hidden/BlendOverlay";
    run(kOverlayFrame);
    EXPECT_NE(camera->postProcess(), nullptr);
    effect->setEnabled(false);
    EXPECT_EQ(camera->postProcess(), nullptr);
}

}  // namespace
