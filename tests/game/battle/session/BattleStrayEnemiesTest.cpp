// Covers the return of stray enemies: one that walked past the hero and out of the camera's view enters
// again at the view's right edge; one in view, or still ahead of the hero, is left where it is.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/battle/session/BattleFixture.h"

namespace {

using battletest::BattleTest;
using battletest::makeRoom;

class BattleStrayEnemiesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        saveShippedEnemyRows();
        *controller->roomModel = *makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 1, 0, 1}}}}});
        controller->m_GameMode = GameMode::StoryMode;
        controller->StartBattle();
        // Far from the hero the enemy walks on and never stops to attack.
        fighter->transform().setPosition({-30.0f, 0.0f, 0.0f});
        for (double t = 0; t < 5 && appeared().empty(); t += kFrame)
            engine.step(kFrame);
    }
};

TEST_F(BattleStrayEnemiesTest, OnlyAnEnemyBehindTheHeroAndOutOfViewReentersAtTheRightEdge) {
    ASSERT_EQ(appeared().size(), 1u);
    EnemyController* enemy = appeared().front();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float viewX = camera->transform().position().x;
    const float halfWidth = camera->orthographicSize() * engine::Camera::aspect();
    const float rightEdge = viewX + halfWidth + 0.5f;
    struct Case {
        const char* what;
        float enemyX, heroX;
        bool reenters;
    } cases[] = {
        {"behind the hero, out of view", viewX - halfWidth - 3, viewX, true},
        {"behind the hero, still in view", viewX - halfWidth + 0.5f, viewX, false},
        {"behind the hero, just past the edge", viewX - halfWidth - 0.5f, viewX, false},
        {"out of view but ahead of the hero", viewX - halfWidth - 3, viewX - halfWidth - 6, false},
    };
    engine.step(kFrame);
    ASSERT_TRUE(enemy->IS_MOVING);
    for (const Case& c : cases) {
        fighter->transform().setPosition({c.heroX, 0.0f, 0.0f});
        enemy->SetSpawnPosition({c.enemyX, 0.1f, 0.0f});
        engine.step(kFrame);
        const engine::Vec3 at = enemy->transform().position();
        if (c.reenters) {
            EXPECT_NEAR(at.x, rightEdge, 0.1f) << c.what;
        } else {
            EXPECT_NEAR(at.x, c.enemyX, 0.1f) << c.what;
        }
        EXPECT_NEAR(at.y, 0.1f, 1e-3f) << c.what;
        EXPECT_EQ(alive().size(), 1u) << c.what;
    }
}

}  // namespace
