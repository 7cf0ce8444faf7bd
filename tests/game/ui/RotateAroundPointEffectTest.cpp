// Covers the orbit: clockwise around its pivot at constant radius, a turn per duration of game time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "game/ui/RotateAroundPointEffect.h"

namespace {

constexpr double kFrame = 1.0 / 64.0;

TEST(RotateAroundPointEffectTest, OrbitsClockwiseAtItsDistance) {
    engine::Engine engine;
    engine::GameObject* moon = engine::GameObject::create("Moon");
    moon->transform().setPosition({1, 3, 0});  // straight above the pivot, 2 away
    auto* orbit = moon->addComponent<RotateAroundPointEffect>();
    orbit->pivotPoint = {1, 1, 0};
    const auto at = [&] { return moon->transform().position(); };

    engine.runFrames(32, kFrame);  // a quarter of the 2 s turn
    EXPECT_NEAR(at().x, 3.0f, 1e-3f);
    EXPECT_NEAR(at().y, 1.0f, 1e-3f);
    engine.runFrames(32, kFrame);
    EXPECT_NEAR(at().x, 1.0f, 1e-3f);
    EXPECT_NEAR(at().y, -1.0f, 1e-3f);
    engine::Time::setTimeScale(0.0f);
    engine.runFrames(32, kFrame);
    EXPECT_NEAR(at().y, -1.0f, 1e-3f);
    engine::Time::setTimeScale(1.0f);
    engine.runFrames(64 * 3 + 64, kFrame);  // a few turns on, still on its circle
    EXPECT_NEAR(std::hypot(at().x - 1.0f, at().y - 1.0f), 2.0f, 1e-3f);
    EXPECT_NEAR(at().x, 1.0f, 1e-3f);
    EXPECT_NEAR(at().y, -1.0f, 1e-3f);
}

}  // namespace
