// Covers the battle's layer masks: one mask per named layer (empty for a layer the project lacks), the
// single kept instance, and the lookup of a manager placed in the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsFixture.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/PhysicsManager.h"

namespace {

// Ties a layer name to the manager's field through a pointer to member, so one loop can check
// every mask on any manager with manager->*field.mask.
struct Field {
    const char* layer;
    engine::LayerMask PhysicsManager::*mask;
};

// The tests loop over this table, and defineAllBut takes its layer names from it. A mask added to
// the manager is checked only once it has a row here.
const Field kFields[] = {
    {"Ground", &PhysicsManager::m_LayerGround},
    {"Platform", &PhysicsManager::m_LayerPlatform},
    {"Hero", &PhysicsManager::m_LayerHero},
    {"HeroGround", &PhysicsManager::m_LayerHeroGround},
    {"HeroHitBox", &PhysicsManager::m_LayerHeroHitBox},
    {"Enemy", &PhysicsManager::m_LayerEnemy},
    {"FlyEnemy", &PhysicsManager::m_LayerFlyEnemy},
    {"PhysicsObject", &PhysicsManager::m_LayerPhysicsObject},
    {"ShootableObject", &PhysicsManager::m_LayerShootableObject},
    {"ZombieBullet", &PhysicsManager::m_LayerZombieBullet},
};

// The state shared by the process, which includes the kept manager, is reset on both sides of each
// test. The destructor's body runs before the base class is torn down, so the reset happens while
// the physics world still exists.
class PhysicsManagerTest : public engine::testing::PhysicsTest {
protected:
    PhysicsManagerTest() { engine::resetProcessState(); }
    ~PhysicsManagerTest() override { engine::resetProcessState(); }

    // Numbers are given out from 8 upwards, and the skipped layer uses none: without FlyEnemy,
    // Enemy has 13 and PhysicsObject 14. An empty name matches no row, so it defines every layer.
    // A failed ASSERT here ends only this helper, not the test that called it.
    void defineAllBut(const std::string& missing) {
        int32_t number = 8;
        for (const Field& field : kFields) {
            if (field.layer == missing) continue;
            ASSERT_TRUE(physics.layers().define(number++, field.layer));
        }
    }
};

TEST_F(PhysicsManagerTest, AMissingLayerGivesAnEmptyMaskAndTheOthersTheirBits) {
    defineAllBut("FlyEnemy");
    PhysicsManager* manager = PhysicsManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "PhysicsManager");
    // Collects the bits met so far, so a layer that shares a bit with an earlier one is caught at
    // the second of the two.
    engine::LayerMask seen = 0;
    for (const Field& field : kFields) {
        const engine::LayerMask mask = manager->*field.mask;
        EXPECT_EQ(mask, physics.layers().mask(field.layer)) << field.layer;
        if (std::string(field.layer) == "FlyEnemy") {
            EXPECT_EQ(mask, 0u);
            continue;
        }
        EXPECT_NE(mask, 0u) << field.layer;
        // Subtracting 1 and masking removes the lowest set bit, so only a single bit leaves 0:
        // 1000 & 0111 is 0, but 1100 & 1011 leaves 1000.
        EXPECT_EQ(mask & (mask - 1), 0u) << field.layer << " holds one bit";
        EXPECT_EQ(mask & seen, 0u) << field.layer << " has a bit of its own";
        seen |= mask;
    }
}

TEST_F(PhysicsManagerTest, TheShippedLayersGiveEveryMask) {
    ASSERT_TRUE(BattlePhysicsLayers::Apply(physics.layers()));
    PhysicsManager* manager = PhysicsManager::getInstance();
    for (const Field& field : kFields)
        EXPECT_NE(manager->*field.mask, 0u) << field.layer;
}

TEST_F(PhysicsManagerTest, InitLayersFollowsLayersDefinedLater) {
    // Created while no layer is defined, so the masks start at 0. They are computed values and not
    // live lookups: a layer defined afterwards shows up only once InitLayers runs again.
    PhysicsManager* manager = PhysicsManager::getInstance();
    EXPECT_EQ(manager->m_LayerEnemy, 0u);
    ASSERT_TRUE(physics.layers().define(13, "Enemy"));
    manager->InitLayers();
    EXPECT_EQ(manager->m_LayerEnemy, physics.layers().mask("Enemy"));
}

TEST_F(PhysicsManagerTest, ASecondManagerComputesItsMasksThenDestroysItself) {
    defineAllBut("");
    engine::GameObject* first = engine::GameObject::create("Managers");
    PhysicsManager* kept = first->addComponent<PhysicsManager>();
    engine::GameObject* second = engine::GameObject::create("Scene copy");
    // Adding the component wakes it at once. It renames its object and fills its masks before
    // giving way to the first manager, and it can still be read below because the destruction
    // waits for the step.
    PhysicsManager* duplicate = second->addComponent<PhysicsManager>();

    EXPECT_EQ(first->name(), "PhysicsManager");
    EXPECT_EQ(second->name(), "PhysicsManager");
    for (const Field& field : kFields)
        EXPECT_EQ(duplicate->*field.mask, physics.layers().mask(field.layer)) << field.layer;
    EXPECT_TRUE(second->isDestroyPending());
    EXPECT_FALSE(first->isDestroyPending());

    step();
    EXPECT_EQ(engine::findAll<PhysicsManager>(true), std::vector<PhysicsManager*>{kept});
    EXPECT_EQ(PhysicsManager::getInstance(), kept);
    EXPECT_EQ(first->sceneId(), engine::World::kPersistentScene);
}

TEST_F(PhysicsManagerTest, GetInstanceTakesTheSceneManagerOrMakesOne) {
    defineAllBut("");
    engine::GameObject* placed = engine::GameObject::create("Systems");
    placed->setActive(false);  // not woken: not registered yet
    PhysicsManager* inScene = placed->addComponent<PhysicsManager>();

    // The call itself has to find the sleeping manager and set it up: name, masks and the move to
    // the persistent scene are all checked without the object ever being switched on.
    EXPECT_EQ(PhysicsManager::getInstance(), inScene);
    EXPECT_EQ(placed->name(), "PhysicsManager");
    EXPECT_EQ(inScene->m_LayerGround, physics.layers().mask("Ground"));
    EXPECT_EQ(placed->sceneId(), engine::World::kPersistentScene);

    // Identity by id: the allocator may give the new manager the destroyed one's address.
    const engine::Handle<PhysicsManager> destroyed(inScene);
    engine::destroy(placed);
    step();
    EXPECT_FALSE(destroyed);
    PhysicsManager* made = PhysicsManager::getInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->id() == destroyed.id()) << "a new manager";
    EXPECT_EQ(made->gameObject().name(), "PhysicsManager");
    EXPECT_EQ(made->m_LayerZombieBullet, physics.layers().mask("ZombieBullet"));
    EXPECT_EQ(PhysicsManager::getInstance(), made);
}

TEST(PhysicsManagerWithoutPhysicsTest, EveryMaskIsEmpty) {
    engine::resetProcessState();
    {
        engine::Engine engine;
        PhysicsManager* manager = PhysicsManager::getInstance();
        for (const Field& field : kFields)
            EXPECT_EQ(manager->*field.mask, 0u) << field.layer;
    }
    engine::resetProcessState();
}

}  // namespace
