// Object pools: pre-warm, spawn pose, growth, hard limit, despawn (now, delayed, unowned), new lives for
// outside handles while a template's references to its own parts hold, destroys asked around a despawn,
// and pools dropped with their scene unless persistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/StepRecorder.h"
#include "engine/loop/Engine.h"
#include "engine/pool/ObjectPools.h"

namespace engine {
namespace {

// A part of a template that counts its uses.
class Part : public Component {
public:
    // Not reset between lives, so it adds up over every reuse of the instance.
    int uses = 0;
};

// The root of a popup-like template: its icon is referenced by the factory, its root part by awake.
class View : public Component {
public:
    // Set once, when the factory builds the instance, and not renewed at a spawn. It has to stay
    // valid through every later life.
    Handle<Part> icon;
    Handle<Part> own;
    int shows = 0;

    // Goes through both handles, so it throws if either no longer resolves. The counters then tell
    // how many lives have used the same parts.
    void show() {
        icon->uses += 1;
        own->uses += 1;
        ++shows;
    }

protected:
    // Runs once per object, not once per spawn, so this handle too must survive each return to the
    // pool.
    void awake() override { own = gameObject().getComponent<Part>(); }
};

using testing::Journal;
using testing::StepRecorder;
using testing::take;

class ObjectPoolsTest : public ::testing::Test {
protected:
    // Each template pairs a path with a factory. The last part of the path names both the pool and
    // its instances: "Prefabs/Gameplay/Bullet" gives "Bullet". The bullet factory reads journal
    // through this when it is called, not while the fixture is being built.
    ObjectPoolsTest()
        : bullet("Prefabs/Gameplay/Bullet",
                 [this] {
                     GameObject* root = GameObject::create();
                     root->addComponent<StepRecorder>(journal, "bullet");
                     return root;
                 }),
          coin("Prefabs/UI/Coin", [] { return GameObject::create(); }),
          popup("Prefabs/UI/Popup", [] {
              GameObject* root = GameObject::create();
              // The root needs its own Part by the time View wakes, because awake looks for one on
              // the root and not on the icon below it.
              root->addComponent<Part>();
              GameObject* icon = GameObject::create("Icon", &root->transform());
              root->addComponent<View>()->icon = icon->addComponent<Part>();
              return root;
          }) {
        engine.scenes().registerScene("Battle", [] {});
    }

    ObjectPools& pools() { return engine.pools(); }
    // The load is asynchronous, so frames have to run before the old scene is gone and its pools
    // are dropped.
    void switchScene() {
        auto load = engine.scenes().loadSceneAsync("Battle");
        engine.runUntil([&] { return load->isDone(); }, 5);
    }

    // Declared before engine and so destroyed after it; recorders still living in the engine keep
    // a valid reference to the journal.
    Journal journal;
    Engine engine;
    Template bullet;
    Template coin;
    Template popup;
};

TEST_F(ObjectPoolsTest, PrewarmedInstancesWakeOnlyWhenSpawned) {
    EXPECT_TRUE(pools().createPool(bullet, {.prewarm = 3}));
    EXPECT_EQ(pools().idleCount("Bullet"), 3);
    // The factory has run three times by now, yet no recorder has woken: building an instance and
    // starting its life are separate steps.
    EXPECT_TRUE(journal.empty());

    GameObject* spawned = pools().spawn(bullet, {1, 2, 0}, 45);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(take(journal), (Journal{"bullet:awake", "bullet:onEnable"}));
    EXPECT_TRUE(spawned->activeInHierarchy());
    // Idle instances sit below a pool object, so a spawn without a parent has to detach the
    // instance from it.
    EXPECT_EQ(spawned->transform().parent(), nullptr);
    EXPECT_EQ(spawned->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(spawned->transform().rotationZ(), 45);
    EXPECT_EQ(spawned->name(), "Bullet");
    EXPECT_EQ(pools().idleCount("Bullet"), 2);
    EXPECT_EQ(pools().spawnedCount("Bullet"), 1);
}

TEST_F(ObjectPoolsTest, FirstRegistrationWins) {
    EXPECT_TRUE(pools().createPool(bullet, {.prewarm = 2}));
    // The refused call leaves the pool as it was. Its prewarm is neither added nor used as a new
    // target, so the idle count stays 2.
    EXPECT_FALSE(pools().createPool(bullet, {.prewarm = 10}));
    EXPECT_EQ(pools().idleCount("Bullet"), 2);
}

TEST_F(ObjectPoolsTest, AnEmptyPoolGrowsByOne) {
    // The first spawn takes the prewarmed instance; the next two find the pool empty and each
    // build one, giving 3 spawned and 0 idle.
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

TEST_F(ObjectPoolsTest, DespawnsInAnyOrderFindEachSpawnedInstanceOnce) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 6; ++i)
        spawned.push_back(pools().spawn(coin, {}));
    // Takes from the middle, the end and the front of the spawned list, so a wrong entry removed
    // or moved would show up in a later despawn. The second call must find the instance already
    // returned.
    for (size_t i : {2u, 5u, 0u}) {
        EXPECT_TRUE(pools().despawn(spawned[i]));
        EXPECT_FALSE(pools().despawn(spawned[i]));
    }
    EXPECT_EQ(pools().spawnedCount("Coin"), 3);
    // A pending delayed despawn does not stop the immediate one in the loop below from succeeding
    // on the same instance.
    EXPECT_TRUE(pools().despawn(spawned[4], 1.0));
    for (size_t i : {4u, 1u, 3u})
        EXPECT_TRUE(pools().despawn(spawned[i]));
    EXPECT_FALSE(pools().despawn(spawned[1], 1.0));  // idle: nothing to wait for
    EXPECT_EQ(pools().spawnedCount("Coin"), 0);
    // Idle ones come back oldest first.
    EXPECT_EQ(pools().spawn(coin, {}), spawned[2]);
    EXPECT_EQ(pools().spawn(coin, {}), spawned[5]);
}

TEST_F(ObjectPoolsTest, HardLimitRefusesSpawnsUntilOneReturns) {
    // The limit counts spawned instances, whether prewarmed or grown: a comes from the prewarm, b
    // is built on demand, and the third spawn gets null.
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
    // Both handles are taken during the first life. The raw pointer stays usable after the
    // despawn, because the object is disabled and kept, not destroyed.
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
    // The object is back at the same address, so a handle has to tell lives apart and cannot go by
    // the pointer alone.
    EXPECT_FALSE(oldObject);
    EXPECT_TRUE(Handle<GameObject>(again));
    EXPECT_EQ(take(journal), (Journal{"bullet:onEnable"}));  // awake and start happen once per object
}

TEST_F(ObjectPoolsTest, DespawnOfAnUnownedObjectIsFalse) {
    // Carries the name of a pooled template without coming from a pool: ownership does not follow
    // from the name.
    GameObject* stranger = GameObject::create("Bullet");
    EXPECT_FALSE(pools().despawn(stranger));
    EXPECT_FALSE(pools().despawn(stranger, 1.0));
    EXPECT_FALSE(pools().despawn(nullptr));
    // Only the spawned root belongs to the pool. An object hung below it cannot be despawned by
    // itself.
    GameObject* child = GameObject::create("Child", &pools().spawn(coin, {})->transform());
    EXPECT_FALSE(pools().despawn(child));
}

TEST_F(ObjectPoolsTest, DelayedDespawnRunsInRealTime) {
    GameObject* coinObject = pools().spawn(coin, {});
    Handle<GameObject> handle(coinObject);
    EXPECT_TRUE(pools().despawn(coinObject, 0.5));
    // With game time stopped, only a delay counted in real time can run out.
    Time::setTimeScale(0.0f);
    // The half second must end between frame 29 and frame 31, which fits frames of a sixtieth of a
    // second: 29 of them make 0.483 seconds and 31 make 0.517.
    engine.runFrames(29);
    EXPECT_TRUE(handle);
    engine.runFrames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(pools().idleCount("Coin"), 1);
}

TEST_F(ObjectPoolsTest, DelayedDespawnSkipsAnObjectThatStartedAnotherLife) {
    GameObject* coinObject = pools().spawn(coin, {});
    // This request belongs to the first life. The immediate despawn and respawn start a second
    // one, and the 40 frames below outlast the delay, so a request tied to the object alone would
    // take the new life away.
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
    // Two were prewarmed; the spawned one went down with its scene and the idle one stayed with
    // the persistent pool.
    EXPECT_EQ(pools().idleCount("Coin"), 1);
    EXPECT_EQ(pools().spawnedCount("Coin"), 0);
    GameObject* next = pools().spawn(coin, {});
    ASSERT_NE(next, nullptr);
    // Persistence belongs to the pool and not to what it hands out: a spawned instance joins the
    // active scene.
    EXPECT_EQ(next->sceneId(), engine.world().activeScene());

    // A registration in the new scene makes a fresh pool.
    EXPECT_TRUE(pools().createPool(bullet, {.prewarm = 1}));
    EXPECT_EQ(pools().idleCount("Bullet"), 1);
}

// Mirrors the pool in two lists, live in spawn order and idle as a queue, and compares after each
// kind of change. The loop makes 70 spawns, 14 destroys and 10 despawns, which leaves 46 live.
TEST_F(ObjectPoolsTest, EachInstanceKeepsItsPlaceWhileOthersAreDestroyedSpawnedIdleOrPruned) {
    // Enough spawns for the spawned list to be swept of destroyed instances as it fills, several times.
    std::vector<GameObject*> live;
    std::vector<GameObject*> idle;
    for (int i = 0; i < 70; ++i) {
        GameObject* spawned = pools().spawn(coin, {});
        if (!idle.empty()) {
            EXPECT_EQ(spawned, idle.front());  // idle ones come back oldest first
            idle.erase(idle.begin());
        }
        live.push_back(spawned);
        if (i % 5 == 2) {
            // The destroy and the erase compute the same index, since live does not change size
            // between them.
            destroyImmediate(live[live.size() / 2]);  // destroyed while spawned
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(live.size() / 2));
        }
        if (i % 7 == 3) {
            ASSERT_TRUE(pools().despawn(live.front()));
            idle.push_back(live.front());
            live.erase(live.begin());
        }
    }
    // Destroyed while pooled: the next spawn takes the next idle one.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pools().despawn(live.back()));
        idle.push_back(live.back());
        live.pop_back();
    }
    // Takes the instance that the next spawn would have handed out. Of three idle ones two remain,
    // and the spawn below must pass over the destroyed one.
    destroyImmediate(idle.front());
    idle.erase(idle.begin());
    EXPECT_EQ(pools().spawnedCount("Coin"), static_cast<int32_t>(live.size()));
    EXPECT_EQ(pools().idleCount("Coin"), static_cast<int32_t>(idle.size()));
    GameObject* reused = pools().spawn(coin, {});
    EXPECT_EQ(reused, idle.front());
    live.push_back(reused);

    // Every live one goes back exactly once, in an order unlike the spawns'.
    for (size_t step = 0; !live.empty(); ++step) {
        // Strides of 7 through a shrinking list: starting from 44 live ones, the picks are 0, 7,
        // 14, 21, 28, 35 and then 42 % 38 = 4.
        const size_t at = (step * 7) % live.size();
        SCOPED_TRACE(step);
        EXPECT_TRUE(pools().despawn(live[at]));
        EXPECT_FALSE(pools().despawn(live[at]));
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_EQ(pools().spawnedCount("Coin"), static_cast<int32_t>(live.size()));
    }
}

TEST_F(ObjectPoolsTest, AnInstanceThatOutlivesItsDroppedPoolBelongsToNoPool) {
    pools().createPool(bullet, {.prewarm = 1});
    GameObject* kept = pools().spawn(bullet, {});
    // Moves the instance out of the scene's reach, while its pool, not being persistent, is still
    // dropped at the switch.
    dontDestroyOnLoad(kept);
    switchScene();
    ASSERT_TRUE(Handle<GameObject>(kept));
    EXPECT_FALSE(pools().hasPool("Bullet"));
    EXPECT_FALSE(pools().despawn(kept));
    EXPECT_FALSE(pools().despawn(kept, 1.0));
    // Nor to a new pool of the same template.
    EXPECT_NE(pools().spawn(bullet, {}), kept);
    EXPECT_FALSE(pools().despawn(kept));
    EXPECT_TRUE(kept->activeInHierarchy());
}

TEST_F(ObjectPoolsTest, ATemplatesOwnReferencesHoldAcrossReuseWhileOutsideHandlesEndWithTheLife) {
    pools().createPool(popup, {.prewarm = 1});
    // With one prewarmed instance, each cycle reuses the same object, so the counters must equal
    // the cycle number. A call that got through to an ended life would put the next cycle's counts
    // out.
    for (int cycle = 1; cycle <= 10; ++cycle) {
        SCOPED_TRACE(cycle);
        GameObject* instance = pools().spawn(popup, {});
        ASSERT_NE(instance, nullptr);
        auto* view = instance->getComponent<View>();
        ASSERT_NE(view, nullptr);
        ASSERT_NO_THROW(view->show());
        EXPECT_EQ(view->shows, cycle);
        EXPECT_EQ(view->icon->uses, cycle);
        EXPECT_EQ(view->own->uses, cycle);
        // Taken from outside during this life: the root, a component on it and a part below it.
        const Handle<GameObject> root(instance);
        const Handle<View> component(view);
        // Points at the same part as view->icon but was made during this life. When a handle was
        // made decides whether it ends at the despawn, not what it points to.
        const Handle<Part> part(view->icon.get());
        const Handle<GameObject> partObject(&instance->transform().child(0)->gameObject());
        bool ownedCallRan = false;
        // Five seconds is far longer than the steps run here, so the call can leave the scheduler
        // only by being dropped with its owner's life.
        view->callDelayed(5.0, TimeKind::Game, [&] { ownedCallRan = true; });
        engine.step(1.0 / 60.0);
        EXPECT_TRUE(root && component && part && partObject);

        ASSERT_TRUE(pools().despawn(instance));
        EXPECT_FALSE(root);
        EXPECT_FALSE(component);
        EXPECT_FALSE(part);
        EXPECT_FALSE(partObject);
        EXPECT_TRUE(view->icon);
        EXPECT_TRUE(view->own);
        // The despawn itself leaves the call queued; the scheduler discards it during the next
        // step.
        EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), 1u);
        engine.step(1.0 / 60.0);
        EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), 0u);  // its owner's life ended
        EXPECT_FALSE(ownedCallRan);
        try {
            // Must throw before show runs. The text checked below names the component, the path
            // below the pool object and the reason.
            component->show();
            ADD_FAILURE() << "an outside handle reached the next life";
        } catch (const AbsentObjectError& e) {
            EXPECT_NE(
                std::string(e.what()).find("View on 'Popup (pool)/Popup': the object went back to its pool"),
                std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(pools().idleCount("Popup"), 1);
}

// All three cases work on the same pool, so a destroy left over from one would also disturb the
// next.
TEST_F(ObjectPoolsTest, ADestroyAskedAroundADespawnDoesNotReachTheNextLife) {
    struct Case {
        const char* name;
        bool askedBefore;     // destroy(), then despawn in the same frame
        bool askedInDisable;  // the disable step that the despawn runs asks for it
    } cases[] = {{"asked before the despawn", true, false},
                 {"asked by the despawn's disable step", false, true},
                 {"asked both times", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* first = pools().spawn(bullet, {});
        auto* steps = first->getComponent<StepRecorder>();
        if (c.askedInDisable) steps->on("onDisable", [first] { destroy(first); });
        engine.step(1.0 / 60.0);
        take(journal);
        // destroy only asks; the object still exists when the despawn comes in the same frame, and
        // the return to the pool has to cancel the request.
        if (c.askedBefore) destroy(first);
        ASSERT_TRUE(pools().despawn(first));
        // Removes the hook, or the despawn that closes this pass would ask for a destroy again and
        // carry it into the next case.
        steps->on("onDisable", {});
        GameObject* again = pools().spawn(bullet, {});
        ASSERT_EQ(again, first);
        const Handle<GameObject> live(again);
        // Two full steps give a leftover request time to act. The journal was emptied before the
        // despawn, so an onDestroy counted below belongs to this case.
        engine.step(1.0 / 60.0);
        engine.step(1.0 / 60.0);
        EXPECT_TRUE(live);
        EXPECT_TRUE(again->activeInHierarchy());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "bullet:onDestroy"), 0);
        ASSERT_TRUE(pools().despawn(again));
    }
}

}  // namespace
}  // namespace engine
