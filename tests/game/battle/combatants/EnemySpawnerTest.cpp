// Covers the open-map spawner: its ring of positions inside the map's walls (and the bounded search when
// the ring misses them), its pace by stage, the queries over its list, and its two routines.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/EnemySpawner.h"

namespace {

// Stands a spawner and its player in an otherwise empty world. SetUp assigns the player but does
// not call Initialize, so a test can set the map, the enemy template or the limit first. Position
// tests read random draws directly, while the routine test lets engine time pass and then looks at
// enemyList.
class EnemySpawnerTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        playerObject = engine::GameObject::create("Player");
        // The player stands off the origin on purpose: a ring or a distance measured from (0, 0)
        // instead of from the player would fail the checks below.
        playerObject->transform().setPosition({1, 2, 0});
        spawner = engine::GameObject::create("EnemySpawner")->addComponent<EnemySpawner>();
        spawner->Player(playerObject);
    }

    // A map whose walls bound x to [minX, maxX] and y to [minY, maxY] on the limited axes.
    MapControllerGenerate* map(bool limitX, bool limitY, float minX, float maxX, float minY, float maxY) {
        auto* generator = engine::GameObject::create("Map")->addComponent<MapControllerGenerate>();
        generator->m_LimitX = limitX;
        generator->m_LimitY = limitY;
        auto wall = [](float x, float y) {
            engine::GameObject* object = engine::GameObject::create("Wall");
            object->transform().setPosition({x, y, 0});
            return object->addComponent<engine::BoxCollider2D>();
        };
        // Each wall carries only the coordinate that bounds its own axis and leaves the other at
        // 0.
        generator->m_WallLeft = wall(minX, 0);
        generator->m_WallRight = wall(maxX, 0);
        generator->m_WallBottom = wall(0, minY);
        generator->m_WallTop = wall(0, maxY);
        return generator;
    }

    engine::GameObject* playerObject = nullptr;
    EnemySpawner* spawner = nullptr;
};

TEST_F(EnemySpawnerTest, PositionsLieOnTheRingInsideTheLimitedAxes) {
    // The ring around (1, 2) spans x from -14 to 16, so the left wall at -3 cuts part of it off
    // while the right wall at 20 never does. Both y walls sit at 0, which would leave no room if
    // the unlimited y axis were read as well.
    spawner->mapController = map(true, false, -3, 20, 0, 0);
    spawner->enemy = GamePrefabManager::getInstance()->GetPrefabEnemy(EnemyNameCode::orc1);
    spawner->Initialize();
    EXPECT_FLOAT_EQ(spawner->minPos.x, -3);
    EXPECT_FLOAT_EQ(spawner->maxPos.x, 20);
    // Positions are random, so many draws are checked; the 1e-3 slack on the radius absorbs
    // single-precision rounding.
    for (int i = 0; i < 200; ++i) {
        const engine::Vec3 at = spawner->RandomPosition();
        const float r = std::hypot(at.x - 1, at.y - 2);
        EXPECT_GE(r, 13 - 1e-3f);
        EXPECT_LE(r, 15 + 1e-3f);
        EXPECT_GT(at.x, -3);
        EXPECT_LT(at.x, 20);
        EXPECT_EQ(at.z, 0);
    }
}

TEST_F(EnemySpawnerTest, ARingThatMissesTheWallsEndsInsideThemInsteadOfDrawingForEver) {
    // The farthest corner from the player, (-2, -1), is about 4.2 away, far short of the ring's
    // inner radius of 13, so no draw on the ring can succeed. The bounds below are inclusive
    // because the result may lie on a wall.
    spawner->mapController = map(true, true, -2, 2, -1, 1);
    spawner->Initialize();
    const engine::Vec3 at = spawner->RandomPosition();
    EXPECT_GE(at.x, -2);
    EXPECT_LE(at.x, 2);
    EXPECT_GE(at.y, -1);
    EXPECT_LE(at.y, 1);
}

TEST_F(EnemySpawnerTest, StagesSpeedUpTheSpawnsTwiceAndTheKillsCount) {
    spawner->Initialize();
    // Entry stage - 1 is read before IncreaseStage runs. The delay shrinks by a factor of 0.8 on
    // entering stages 3 and 4 (0.1, 0.08, 0.064) and stays put on entering 2 and 5.
    const float expected[] = {0.1f, 0.1f, 0.08f, 0.064f, 0.064f};
    for (int stage = 1; stage <= 5; ++stage) {
        EXPECT_EQ(spawner->stage, stage);
        EXPECT_NEAR(spawner->spawnDelay, expected[stage - 1], 1e-6) << stage;
        spawner->IncreaseStage();
    }
    spawner->IncreaseKillCount();
    spawner->IncreaseKillCount();
    EXPECT_EQ(spawner->killCount, 2);
}

TEST_F(EnemySpawnerTest, QueriesOnAnEmptyListAnswerThePlayersPositionAndOtherwiseAnEnemy) {
    EXPECT_EQ(spawner->GetNearestEnemyPosition(), (engine::Vec2{1, 2}));
    EXPECT_EQ(spawner->GetRandomEnemyPosition(), (engine::Vec2{1, 2}));
    // From the player the distances are 8, about 2.2 and about 2.8, so (3, 3) is nearest. Measured
    // from the origin, (-1, 4) would win instead.
    for (engine::Vec3 at : {engine::Vec3{9, 2, 0}, engine::Vec3{3, 3, 0}, engine::Vec3{-1, 4, 0}}) {
        engine::GameObject* object = engine::GameObject::create("Enemy");
        object->transform().setPosition(at);
        spawner->enemyList.emplace_back(object);
    }
    EXPECT_EQ(spawner->GetNearestEnemyPosition(), (engine::Vec2{3, 3}));
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 picked = spawner->GetRandomEnemyPosition();
        EXPECT_TRUE(picked == (engine::Vec2{9, 2}) || picked == (engine::Vec2{3, 3}) ||
                    picked == (engine::Vec2{-1, 4}));
    }
}

TEST_F(EnemySpawnerTest, TheRoutinesSpawnOneEnemyPerWaitUpToTheLimitAndDropInactiveOnes) {
    spawner->enemy = GamePrefabManager::getInstance()->GetPrefabEnemy(EnemyNameCode::orc1);
    spawner->limit = 4;
    spawner->Initialize();
    // Less than one 0.1 s delay has passed, so the first enemy must come without a full wait. The
    // next second is long enough for about ten more, and the limit of 4 stops them.
    run(0.05);
    EXPECT_EQ(spawner->GetListCount(), 1);
    run(1.0);
    EXPECT_EQ(spawner->GetListCount(), 4);
    for (const auto& entry : spawner->enemyList) {
        const auto* enemy = entry->getComponent<EnemyController>();
        EXPECT_TRUE(enemy->CAN_MOVE);
        EXPECT_EQ(enemy->m_Hero.get(), nullptr);  // the player carries no hero here
    }
    // A freed place may be filled again by the time the inactive entry is dropped, so the count is
    // only bounded from above and each remaining entry is checked for being active.
    spawner->enemyList[1]->setActive(false);
    run(0.55);
    EXPECT_LE(spawner->GetListCount(), 4);
    for (const auto& entry : spawner->enemyList)
        EXPECT_TRUE(entry->activeInHierarchy());
}

}  // namespace
