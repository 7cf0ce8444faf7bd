// Covers the element that faces its travel: it turns to the direction moved since the last sample, and a
// still element turns to 0.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/ui/RotateMoveDirect.h"

namespace {

constexpr double kRotateMoveFrame = 1.0 / 64.0;

TEST(RotateMoveDirectTest, FacesTheWayItMoved) {
    engine::Engine engine;
    engine::GameObject* bullet = engine::GameObject::create("Bullet");
    bullet->setActive(false);
    bullet->addComponent<RotateMoveDirect>()->m_DeltaTime = 0.125f;
    bullet->setActive(true);
    struct Case {
        engine::Vec3 step;  // moved every frame
        float degrees;
    } cases[] = {
        {{0.1f, 0.1f, 0}, 45.0f}, {{0, -0.2f, 0}, -90.0f}, {{-0.1f, 0, 0}, 180.0f}, {{0, 0, 0}, 0.0f}};
    for (const Case& c : cases) {
        for (int frame = 0; frame < 16; ++frame) {  // two samples of 0.125 s
            bullet->transform().setPosition(bullet->transform().position() + c.step);
            engine.step(kRotateMoveFrame);
        }
        EXPECT_NEAR(bullet->transform().rotationZ(), c.degrees, 1e-3f) << c.step.x << "," << c.step.y;
    }
}

}  // namespace
