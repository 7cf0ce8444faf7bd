// Covers the enemy markers at the edges of the battle view: hidden while the enemy is in view, beside or
// above and below it otherwise, the warning sign at the bottom edge with its animation and its delayed end.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/EnemyPos.h"

namespace {

class EnemyPosTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        cam = engine::GameObject::create("Cam")->addComponent<GameCameraController>();
        engine.step(kFrame);  // the camera's own start sizes its view first
        cam->m_WidthToView = 10;
        cam->m_HeightToView = 6;
        cam->transform().setPosition({1, 2, 0});
        enemy = spawn(EnemyNameCode::orc1, {0, 0, 0}, 50, 0);
        enemy->CAN_MOVE = false;
    }
    GameCameraController* cam = nullptr;
    EnemyController* enemy = nullptr;
};

TEST_F(EnemyPosTest, TheArrowStandsAtTheEdgeTowardsAnEnemyOutsideTheView) {
    auto* marker = engine::GameObject::create("EnemyPos")->addComponent<EnemyPos>();
    marker->m_CamCon = cam;
    struct Case {
        const char* name;
        engine::Vec3 at;
        float scale;
        float rotation;
        engine::Vec2 position;
    } cases[] = {
        {"inside", {1, 2, 0}, 0, 0, {}},
        {"on the edge", {6, 5, 0}, 0, 0, {}},
        {"right", {9, 3, 0}, 1, 0, {5, 3}},
        {"left", {-7, 1, 0}, 1, 180, {-3, 1}},
        {"above", {2, 8, 0}, 1, 90, {2, 4.5f}},
        {"below", {0, -4, 0}, 1, -90, {0, -0.5f}},
        {"right and above", {9, 8, 0}, 1, 90, {9, 4.5f}},
    };
    for (const Case& c : cases) {
        enemy->transform().setPosition(c.at);
        marker->SetEnemy(enemy);
        EXPECT_FLOAT_EQ(marker->transform().localScale().x, c.scale) << c.name;
        if (c.scale == 0) continue;
        EXPECT_FLOAT_EQ(marker->transform().rotationZ(), c.rotation) << c.name;
        EXPECT_FLOAT_EQ(marker->transform().position().x, c.position.x) << c.name;
        EXPECT_FLOAT_EQ(marker->transform().position().y, c.position.y) << c.name;
        EXPECT_FLOAT_EQ(marker->transform().position().z, 0.01f) << c.name;
    }

    // It follows the enemy every physics step, and forgets it on reset.
    enemy->transform().setPosition({9, 3, 0});
    marker->SetEnemy(enemy);
    enemy->transform().setPosition({9, 4, 0});
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(marker->transform().position().y, 4);
    marker->ResetData();
    EXPECT_FALSE(marker->m_Zombie);
    EXPECT_EQ(marker->transform().localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(marker->transform().rotationZ(), 0);

    // Without a camera it hides.
    marker->m_CamCon.reset();
    marker->SetEnemy(enemy);
    EXPECT_EQ(marker->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

TEST_F(EnemyPosTest, TheWarningSitsAtTheBottomEdgeAndGoesHalfASecondAfterItsEnd) {
    engine::GameObject* object = engine::GameObject::create("WarningPos");
    auto* marker = object->addComponent<WarningPos>();
    marker->m_CamCon = cam;
    marker->SetEnemy(enemy);
    marker->ShowWarning({4, 7, 0});
    EXPECT_EQ(marker->transform().localScale(), (engine::Vec3{1, 1, 1}));
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(marker->transform().position().x, 4);
    EXPECT_FLOAT_EQ(marker->transform().position().y, 2 - 3 + 0.5f);
    EXPECT_FLOAT_EQ(marker->transform().position().z, 0.01f);

    marker->HideWarning();
    run(0.4);
    EXPECT_EQ(marker->transform().localScale(), (engine::Vec3{1, 1, 1}));
    run(0.2);
    EXPECT_EQ(marker->transform().localScale(), (engine::Vec3{0, 0, 0}));

    // A marker whose enemy has not entered yet hides itself.
    EnemyController* waiting = spawn(EnemyNameCode::orc1, {9, 3, 0}, 50, 0, 1, 5);
    auto* late = engine::GameObject::create("WarningPos2")->addComponent<WarningPos>();
    late->transform().setLocalScale({1, 1, 1});
    late->SetEnemy(waiting);
    EXPECT_EQ(late->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
