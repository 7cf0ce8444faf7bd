// Object pools: pre-warm, spawn pose, growth, hard limit, despawn (now, delayed, unowned), new lives for
// handles, and pools dropped with their scene unless persistent.
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/core/StepRecorder.h"
#include "engine/loop/Engine.h"
#include "engine/pool/ObjectPools.h"

namespace engine {
namespace {

using testing::Journal;
using testing::StepRecorder;
using testing::take;

class ObjectPoolsTest : public ::testing::Test {
protected:
    ObjectPoolsTest()
        : bullet("Prefabs/Gameplay/Bullet",
                 [this] {
                     GameObject* root = GameObject::create();
                     root->addComponent<StepRecorder>(journal, "bullet");
                     return root;
                 }),
          coin("Prefabs/UI/Coin", [] { return GameObject::create(); }) {
        engine.scenes().registerScene("Battle", [] {});
    }

    ObjectPools& pools() { return engine.pools(); }
    void switchScene() {
        auto load = engine.scenes().loadSceneAsync("Battle");
        engine.runUntil([&] { return load->isDone(); }, 5);
    }

    Journal journal;
    Engine engine;
    Template bullet;
    Template coin;
};

TEST_F(ObjectPoolsTest, PrewarmedInstancesWakeOnlyWhenSpawned) {
    EXPECT_TRUE(pools().createPool(bullet, {.prewarm = 3}));
    EXPECT_EQ(pools().idleCount("Bullet"), 3);
    EXPECT_TRUE(journal.empty());

    GameObject* spawned = pools().spawn(bullet, {1, 2, 0}, 45);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(take(journal), (Journal{"bullet:awake", "bullet:onEnable"}));
    EXPECT_TRUE(spawned->activeInHierarchy());
    EXPECT_EQ(spawned->transform().parent(), nullptr);
    EXPECT_EQ(spawned->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(spawned->transform().rotationZ(), 45);
    EXPECT_EQ(spawned->name(), "Bullet");
    EXPECT_EQ(pools().idleCount("Bullet"), 2);
    EXPECT_EQ(pools().spawnedCount("Bullet"), 1);
}

TEST_F(ObjectPoolsTest, FirstRegistrationWins) {
    EXPECT_TRUE(pools().createPool(bullet, {.prewarm = 2}));
    EXPECT_FALSE(pools().createPool(bullet, {.prewarm = 10}));
    EXPECT_EQ(pools().idleCount("Bullet"), 2);
}

TEST_F(ObjectPoolsTest, AnEmptyPoolGrowsByOne) {
    pools().createPool(coin, {.prewarm = 1});
    GameObject* a = pools().spawn(coin, {});
    GameObject* b = pools().spawn(coin, {});
    GameObject* c = pools().spawn(coin, {});
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(pools().idleCount("Coin"), 0);
    EXPECT_EQ(pools().spawnedCount("Coin"), 3);
    // Spawning a template that has no pool registers a default one.
    EXPECT_FALSE(pools().hasPool("Bullet"));
    EXPECT_NE(pools().spawn(bullet, {}), nullptr);
    EXPECT_TRUE(pools().hasPool("Bullet"));
}

TEST_F(ObjectPoolsTest, HardLimitRefusesSpawnsUntilOneReturns) {
    pools().createPool(coin, {.prewarm = 1, .hardLimit = 2});
    GameObject* a = pools().spawn(coin, {});
    GameObject* b = pools().spawn(coin, {});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pools().spawn(coin, {}), nullptr);
    EXPECT_TRUE(pools().despawn(a));
    EXPECT_EQ(pools().spawn(coin, {}), a);
    destroyImmediate(b);  // a destroyed instance no longer counts
    EXPECT_NE(pools().spawn(coin, {}), nullptr);
    EXPECT_EQ(pools().spawn(coin, {}), nullptr);
}

TEST_F(ObjectPoolsTest, DespawnedObjectIsANewLifeForHandles) {
    pools().createPool(bullet, {.prewarm = 1});
    GameObject* first = pools().spawn(bullet, {});
    Handle<GameObject> oldObject(first);
    Handle<StepRecorder> oldComponent(first->getComponent<StepRecorder>());
    take(journal);

    EXPECT_TRUE(pools().despawn(first));
    EXPECT_EQ(take(journal), (Journal{"bullet:onDisable"}));
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldComponent);
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_FALSE(pools().despawn(first));  // in its pool already

    GameObject* again = pools().spawn(bullet, {});
    EXPECT_EQ(again, first);
    EXPECT_FALSE(oldObject);
    EXPECT_TRUE(Handle<GameObject>(again));
    EXPECT_EQ(take(journal), (Journal{"bullet:onEnable"}));  // awake and start happen once per object
}

TEST_F(ObjectPoolsTest, DespawnOfAnUnownedObjectIsFalse) {
    GameObject* stranger = GameObject::create("Bullet");
    EXPECT_FALSE(pools().despawn(stranger));
    EXPECT_FALSE(pools().despawn(stranger, 1.0));
    EXPECT_FALSE(pools().despawn(nullptr));
    GameObject* child = GameObject::create("Child", &pools().spawn(coin, {})->transform());
    EXPECT_FALSE(pools().despawn(child));
}

TEST_F(ObjectPoolsTest, DelayedDespawnRunsInRealTime) {
    GameObject* coinObject = pools().spawn(coin, {});
    Handle<GameObject> handle(coinObject);
    EXPECT_TRUE(pools().despawn(coinObject, 0.5));
    Time::setTimeScale(0.0f);
    engine.runFrames(29);
    EXPECT_TRUE(handle);
    engine.runFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(pools().idleCount("Coin"), 1);
}

TEST_F(ObjectPoolsTest, DelayedDespawnSkipsAnObjectThatStartedAnotherLife) {
    GameObject* coinObject = pools().spawn(coin, {});
    pools().despawn(coinObject, 0.5);
    pools().despawn(coinObject);
    GameObject* again = pools().spawn(coin, {});
    ASSERT_EQ(again, coinObject);
    engine.runFrames(40);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(pools().spawnedCount("Coin"), 1);
}

TEST_F(ObjectPoolsTest, SceneUnloadDropsScenePoolsAndKeepsPersistentOnes) {
    pools().createPool(bullet, {.prewarm = 2});
    pools().createPool(coin, {.prewarm = 2, .persistent = true});
    GameObject* sceneCoin = pools().spawn(coin, {});
    Handle<GameObject> sceneCoinHandle(sceneCoin);
    switchScene();

    EXPECT_FALSE(pools().hasPool("Bullet"));
    EXPECT_TRUE(pools().hasPool("Coin"));
    EXPECT_FALSE(sceneCoinHandle);  // it was spawned into the old scene
    EXPECT_EQ(pools().idleCount("Coin"), 1);
    EXPECT_EQ(pools().spawnedCount("Coin"), 0);
    GameObject* next = pools().spawn(coin, {});
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->sceneId(), engine.world().activeScene());

    // A registration in the new scene makes a fresh pool.
    EXPECT_TRUE(pools().createPool(bullet, {.prewarm = 1}));
    EXPECT_EQ(pools().idleCount("Bullet"), 1);
}

}  // namespace
}  // namespace engine
