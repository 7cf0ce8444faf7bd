// Covers which damage numbers the frame draws: one inside the camera's view is drawn the frame it spawns,
// one whose rectangle reaches into the view is drawn too, one off the view is not and is drawn again once
// the camera brings it back, and a number that faded out draws nothing until it is reused from the pool,
// when it draws again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/resources/GamePrefabManager.h"
#include "game/ui/GameUiFixture.h"

namespace {

constexpr double kNumberFrame = 1.0 / 60.0;
constexpr int kWidth = 640;
constexpr int kHeight = 1280;

class DamageNumberDrawnTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::Time::setTimeScale(1);
        TextDMGEffect::RegisterTemplate(engine.resources());
        GamePrefabManager::getInstance()->m_PrefTextDMGNew =
            engine.resources().loadTemplate(TextDMGEffect::kTemplatePath);
        // 64 pixels per unit on the 640x1280 screen: the view spans x -5..5 and y -10..10.
        camera = engine::GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>()->setOrthographicSize(10.0f);
        camera->transform().setPosition({0.0f, 0.0f, -10.0f});
        engine.step(kNumberFrame);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        GameUiTest::TearDown();
    }

    bool drawn(const std::string& text) {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
        return list.findText(text) != nullptr;
    }
    void runReal(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kNumberFrame)
            engine.step(kNumberFrame);
    }

    engine::GameObject* camera = nullptr;
};

TEST_F(DamageNumberDrawnTest, ANumberIsDrawnFromTheFrameItSpawnsWhenItsRectangleMeetsTheView) {
    struct Case {
        engine::Vec3 at;
        bool drawn;
        const char* where;
    };
    // The label is 3 x 0.8 units around its position.
    const Case cases[] = {
        {{1.0f, 2.0f, 0.0f}, true, "inside the view"},
        {{6.0f, 0.0f, 0.0f}, true, "its centre past the right edge, its rectangle reaching in"},
        {{-30.0f, 0.0f, 0.0f}, false, "far left of the view"},
        {{0.0f, 14.0f, 0.0f}, false, "above the view"},
        {{0.0f, -14.0f, 0.0f}, false, "below the view"},
    };
    int value = 101;
    for (const Case& c : cases) {
        const std::string text = std::to_string(value);
        ASSERT_NE(TextDMGEffect::Spawn(c.at, -value, false, false, false), nullptr) << c.where;
        EXPECT_EQ(drawn(text), c.drawn) << c.where << ", in the frame it spawns";
        engine.step(kNumberFrame);
        EXPECT_EQ(drawn(text), c.drawn) << c.where << ", a frame later";
        ++value;
    }
}

TEST_F(DamageNumberDrawnTest, ANumberOffTheViewIsDrawnAgainOnceTheCameraReachesIt) {
    ASSERT_NE(TextDMGEffect::Spawn({20.0f, 0.0f, 0.0f}, -345.0, false, false, false), nullptr);
    engine.step(kNumberFrame);
    EXPECT_FALSE(drawn("345"));
    camera->transform().setPosition({19.0f, 0.0f, -10.0f});
    EXPECT_TRUE(drawn("345"));
    camera->transform().setPosition({0.0f, 0.0f, -10.0f});
    EXPECT_FALSE(drawn("345"));
}

TEST_F(DamageNumberDrawnTest, AFadedNumberDrawsNothingUntilItIsReusedFromThePool) {
    TextDMGEffect* text = TextDMGEffect::Spawn({0.0f, 0.0f, 0.0f}, -678.0, true, false, false);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(drawn("678"));
    runReal(1.0);  // risen and faded: 0.3 s + 0.5 s
    EXPECT_TRUE(text->gameObject().activeInHierarchy());
    EXPECT_FALSE(drawn("678"));
    runReal(2.5);  // 3 s after the show it is back in the pool
    EXPECT_FALSE(text->gameObject().activeInHierarchy());

    TextDMGEffect* again = TextDMGEffect::Spawn({1.0f, 1.0f, 0.0f}, -910.0, true, false, false);
    ASSERT_EQ(again, text) << "the pooled number is reused";
    EXPECT_TRUE(drawn("910")) << "in the frame it spawns";
    engine.step(kNumberFrame);
    EXPECT_TRUE(drawn("910"));
    // Its critical badge is drawn again too, opaque under the label.
    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
    bool badge = false;
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::Sprite && command.color.a == 1.0f) badge = true;
    EXPECT_TRUE(badge);
}

}  // namespace
