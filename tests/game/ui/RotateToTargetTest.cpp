// Covers the reaching sprite: every physics step it points at its target and stretches to reach it exactly.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/RotateToTarget.h"

namespace {

TEST(RotateToTargetTest, PointsAtTheTargetAndReachesIt) {
    engine::Engine engine;
    engine::GameObject* beam = engine::GameObject::create("Beam");
    beam->transform().setPosition({1, 1, 0});
    beam->addComponent<engine::SpriteRenderer>("Beam")->setSize({2.0f, 0.5f});
    auto* reach = beam->addComponent<RotateToTarget>();
    engine::GameObject* target = engine::GameObject::create("Target");
    reach->m_Target = target;
    struct Case {
        engine::Vec3 at;
        float degrees;
        float scaleX;
    } cases[] = {{{4, 5, 0}, 53.130102f, 2.5f},
                 {{1, -1, 0}, -90.0f, 1.0f},
                 {{-1, 1, 0}, 180.0f, 1.0f},
                 {{1, 1, 0}, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        target->transform().setPosition(c.at);
        engine.step(0.02);
        EXPECT_NEAR(beam->transform().rotationZ(), c.degrees, 1e-3f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(beam->transform().localScale().x, c.scaleX, 1e-5f);
        EXPECT_EQ(beam->transform().localScale().y, 1.0f);
    }
    engine::destroy(target);
    engine.runFrames(2, 0.02);  // a target gone leaves it as it is
    EXPECT_EQ(beam->transform().localScale().x, 0.0f);
}

}  // namespace
