// Covers the floating element: it bobs its world y by the amplitude once per period in game time, and
// disabling it mid-float puts it back where it started.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/ui/FloatingEffect.h"

namespace {

constexpr double kFloatFrame = 1.0 / 64.0;

class FloatingEffectTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
    void run(double seconds) {
        engine.runFrames(static_cast<int64_t>(seconds / kFloatFrame + 0.5), kFloatFrame);
    }
    engine::Engine engine;
};

TEST_F(FloatingEffectTest, BobsOncePerPeriodAndSnapsBackWhenDisabled) {
    engine::GameObject* parent = engine::GameObject::create("Chest");
    parent->transform().setPosition({0, 10, 0});
    engine::GameObject* coin = engine::GameObject::create("Coin", &parent->transform());
    coin->transform().setLocalPosition({3, 1, 0});
    auto* floating = coin->addComponent<FloatingEffect>();
    run(1.0);
    EXPECT_NEAR(coin->transform().position().y, 11.5f, 1e-3f);
    EXPECT_NEAR(coin->transform().position().x, 3.0f, 1e-6f);
    run(1.0);
    EXPECT_NEAR(coin->transform().position().y, 11.0f, 1e-3f);
    run(0.5);
    EXPECT_GT(coin->transform().position().y, 11.1f);
    engine::Time::setTimeScale(0.0f);  // game time: paused, it holds
    const float held = coin->transform().position().y;
    run(1.0);
    EXPECT_EQ(coin->transform().position().y, held);
    engine::Time::setTimeScale(1.0f);

    floating->setEnabled(false);
    EXPECT_EQ(coin->transform().position(), (engine::Vec3{3, 11, 0}));
    run(1.0);
    EXPECT_EQ(coin->transform().position(), (engine::Vec3{3, 11, 0}));
    floating->setEnabled(true);
    run(1.0);
    EXPECT_NEAR(coin->transform().position().y, 11.5f, 1e-3f);
}

}  // namespace
