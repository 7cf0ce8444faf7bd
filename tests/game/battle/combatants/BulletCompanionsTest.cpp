// Tests of the bullet companions: the shell casing's throw and return, and the keyboard-driven
// development bullet.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/BulletCompanions.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/resources/ResourceStore.h"

namespace {

// Adds keyboard input to the enemy scene, so a test can push key events and let the following
// steps act on them. The input system is built from the inherited engine, which base-class
// construction has already made, and is destroyed before it.
class BulletCompanionsTest : public enemytest::EnemyTest {
protected:
    engine::InputSystem input{engine};
};

// Throws one casing to each side from the same template, checks the throw before any step runs,
// then checks the fade halfway and the return at the end.
TEST_F(BulletCompanionsTest, ACasingFliesAwayFromTheFiringSideFadesAndGoesBackToItsPool) {
    engine.resources().registerTemplate("Test/Cartouche", [] {
        engine::GameObject* root = engine::GameObject::create("Cartouche");
        auto* body = root->addComponent<engine::Rigidbody2D>();
        body->setGravityScale(0);
        auto* sprite = root->addComponent<engine::SpriteRenderer>("Bullet/cartouche");
        auto* casing = root->addComponent<CartoucheController>();
        // The template is built in code, so the references the controller works through are set
        // here by hand.
        casing->m_RigidBody = body;
        casing->m_Sprite = sprite;
        return root;
    });
    const auto prefab = ResourceStore::LoadTemplate("Test/Cartouche");
    for (const MoveDirect side : {MoveDirect::Right, MoveDirect::Left}) {
        CartoucheController* casing = CartoucheController::SpawnCartouche(prefab, {0.0f, 3.0f, 0.0f}, side);
        ASSERT_NE(casing, nullptr);
        const engine::Vec2 v = casing->m_RigidBody->velocity();
        // Multiplying by the side folds both directions into one check: the product is negative
        // only when the speed and the side have opposite signs, so a casing with no sideways speed
        // fails too.
        EXPECT_LT(v.x * static_cast<float>(side), 0.0f);
        // The small margins absorb float rounding at the ends of the range 2.5 to 4.5.
        EXPECT_GE(std::abs(v.x), 2.5f - 1e-4f);
        EXPECT_LE(std::abs(v.x), 4.5f + 1e-4f);
        EXPECT_GE(v.y, 7.5f - 1e-4f);
        EXPECT_GE(casing->m_RigidBody->angularVelocity(), 240.0f);
        EXPECT_LT(casing->m_RigidBody->angularVelocity(), 360.0f);
        // The handle tells whether the casing is still out. Once it tests false, the raw pointer
        // must not be used as this casing any more.
        const engine::Handle<CartoucheController> handle(casing);
        run(1.5);
        ASSERT_TRUE(handle);
        EXPECT_LT(casing->m_Sprite->color().a, 1.0f);
        // 1.5 + 1.7 makes 3.2 seconds since the throw, by which time the casing must be gone.
        run(1.7);
        EXPECT_FALSE(handle);
    }
}

TEST_F(BulletCompanionsTest, TheDevelopmentBulletTurnsItsAimWithXAndZAndLaunchesOnC) {
    engine::GameObject* root = engine::GameObject::create("BouncingBullet");
    auto* body = root->addComponent<engine::Rigidbody2D>();
    // Gravity would add to the vertical speed in the step that launches, and that speed is checked
    // to 1e-3.
    body->setGravityScale(0);
    engine::GameObject* pivot = engine::GameObject::create("Center", &root->transform());
    engine::GameObject* aim = engine::GameObject::create("Aim", &pivot->transform());
    // The aim sits one unit along the pivot's own x axis, so turning the pivot by 90 degrees makes
    // the direction from pivot to aim point straight up.
    aim->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    auto* bullet = root->addComponent<BouncingBullet>();
    bullet->m_ShotDirCenter = pivot;
    bullet->m_ShotDirObj = aim;

    input.push(engine::InputEvent::keyDown(engine::Key::X));
    // Eighteen steps with the key held must add up to 90 degrees, which is 5 degrees a step. The
    // extra step after the release must add nothing.
    for (int i = 0; i < 18; ++i)
        engine.step(kFrame);
    input.push(engine::InputEvent::keyUp(engine::Key::X));
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(pivot->transform().localRotationZ(), 90.0f);

    // Armed in the frame's update, launched at the next physics step.
    input.push(engine::InputEvent::keyDown(engine::Key::C));
    engine.step(kFrame);
    EXPECT_TRUE(bullet->m_Shoot);
    engine.step(kFrame);
    const engine::Vec2 v = body->velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.y, 15.0f, 1e-3f);
    // The launch clears the flag, so one key press gives one shot.
    EXPECT_FALSE(bullet->m_Shoot);
}

}  // namespace
