// Covers the blink of an image and a text: one cycle every 2 s of game time each, forever without piling up
// tweens, a fresh start on every enable, and a single cycle without LOOP.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/AnimBlink.h"

namespace {

using namespace engine::ui;

constexpr double kFrame = 1.0 / 64.0;

class AnimBlinkTest : public engine::ui::testing::UiTest {
protected:
    AnimBlink* blinking(bool loop) {
        image = createImage("Badge", &canvas()->gameObject());
        engine::GameObject& object = image->gameObject();
        label = createText("Label", &object, "New!");
        object.setActive(false);
        auto* blink = object.addComponent<AnimBlink>();
        blink->text = label;  // the image is its own
        blink->LOOP = loop;
        object.setActive(true);
        return blink;
    }
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds / kFrame + 0.5), kFrame); }
    int32_t tweens() const { return engine::TweenManager::current().activeCount(); }

    Image* image = nullptr;
    Text* label = nullptr;
};

TEST_F(AnimBlinkTest, EachBlinksEveryTwoSecondsWithoutPilingUpTweens) {
    blinking(true);
    const int32_t running = tweens();
    EXPECT_EQ(running, 2);
    for (int cycle = 0; cycle < 5; ++cycle) {
        run(1.0);
        EXPECT_NEAR(image->alpha(), 0.5f, 1e-3f) << cycle;
        EXPECT_NEAR(label->alpha(), 0.5f, 1e-3f) << cycle;
        run(1.0);
        EXPECT_NEAR(image->alpha(), 1.0f, 1e-3f) << cycle;
        EXPECT_NEAR(label->alpha(), 1.0f, 1e-3f) << cycle;
        EXPECT_EQ(tweens(), running);
    }
}

TEST_F(AnimBlinkTest, EveryEnableReplacesTheRunningCycles) {
    AnimBlink* blink = blinking(true);
    run(0.5);
    for (int i = 0; i < 3; ++i) {
        blink->gameObject().setActive(false);
        blink->gameObject().setActive(true);
    }
    EXPECT_EQ(tweens(), 2);
}

TEST_F(AnimBlinkTest, WithoutLoopItBlinksOnce) {
    blinking(false);
    run(2.0 + kFrame);
    EXPECT_EQ(tweens(), 0);
    run(1.0);
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-3f);
}

}  // namespace
