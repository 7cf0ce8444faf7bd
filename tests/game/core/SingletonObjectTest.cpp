// Single-instance managers: made on first use, kept across scene loads, duplicates removed, and made again
// once destroyed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Handle.h"
#include "engine/loop/Engine.h"
#include "game/core/SingletonObject.h"

namespace {

// Two managers built on SingletonObject are created, duplicated and destroyed inside a real
// engine. Scenes are registered with a build function, loadScene steps the engine until the load
// is done, and further steps let removals finish. Handles are kept wherever an object may die,
// because they turn false when it does while a raw pointer would dangle. The instance has to
// follow the engine that is alive at the time, as the last case shows.
constexpr double kFrame = 1.0 / 60.0;

// Overrides the creation step and calls the base first, as the managers that extend it do.
class SampleManager : public SingletonObject<SampleManager> {
public:
    // Hides the base function of the same name and passes it the name for the object it may have
    // to create.
    static SampleManager* getInstance() { return SingletonObject::getInstance("SampleManager"); }
    int awakes = 0;

protected:
    void awake() override {
        SingletonObject::awake();
        // Counts wake-ups, so a manager that is woken twice shows up as 2.
        ++awakes;
    }
};

// A second template argument, so its instance is separate from SampleManager's.
class OtherManager : public SingletonObject<OtherManager> {
public:
    static OtherManager* getInstance() { return SingletonObject::getInstance("OtherManager"); }
};

int objectsNamed(engine::Engine& engine, const std::string& name) {
    int count = 0;
    engine.world().forEachObject([&](const engine::GameObject& object) {
        // The comparison adds 1 for a match and 0 otherwise.
        count += object.name() == name;
        return true;
    });
    return count;
}

class SingletonObjectTest : public ::testing::Test {
protected:
    void loadScene(const std::string& name) {
        const auto load = engine.scenes().loadSceneAsync(name);
        // The limit makes a load that never ends fail instead of hanging. A failed ASSERT leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(engine.runUntil([&] { return load->isDone(); }, 10));
    }

    engine::Engine engine;
};

TEST_F(SingletonObjectTest, FirstUseMakesOneNamedPersistentObject) {
    SampleManager* manager = SampleManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(SampleManager::getInstance(), manager);
    EXPECT_EQ(objectsNamed(engine, "SampleManager"), 1);
    // Belonging to the persistent scene is what keeps the manager when another scene replaces the
    // current one.
    EXPECT_EQ(manager->gameObject().sceneId(), engine::World::kPersistentScene);
    EXPECT_EQ(manager->awakes, 1);
    // Each manager class has its own instance.
    EXPECT_EQ(OtherManager::getInstance()->gameObject().name(), "OtherManager");
    EXPECT_EQ(SampleManager::getInstance(), manager);
}

TEST_F(SingletonObjectTest, SurvivesSceneLoads) {
    engine.scenes().registerScene("Home", [] {});
    engine.scenes().registerScene("Battle", [] {});
    loadScene("Home");
    const engine::Handle<SampleManager> manager = SampleManager::getInstance();
    loadScene("Battle");
    ASSERT_TRUE(manager);
    EXPECT_EQ(SampleManager::getInstance(), manager.get());
    EXPECT_EQ(objectsNamed(engine, "SampleManager"), 1);
}

TEST_F(SingletonObjectTest, TheFirstOfTwoInOneSceneStays) {
    engine::Handle<SampleManager> first;
    engine::Handle<SampleManager> second;
    // The handles are filled when the scene is built, not when it is registered, so they must
    // outlive the load.
    engine.scenes().registerScene("Home", [&] {
        first = engine::GameObject::create("First")->addComponent<SampleManager>();
        second = engine::GameObject::create("Second")->addComponent<SampleManager>();
    });
    engine.scenes().registerScene("Battle", [] {});
    loadScene("Home");
    // The duplicate is looked for only after a full frame, which gives its removal time to finish.
    engine.step(kFrame);
    EXPECT_FALSE(second);
    // The whole object goes, not just its extra component.
    EXPECT_EQ(engine::findObject("Second"), nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(SampleManager::getInstance(), first.get());
    loadScene("Battle");
    // The scene itself made this object, yet it outlives the scene because it became the instance.
    EXPECT_TRUE(first);
    EXPECT_EQ(objectsNamed(engine, "SampleManager"), 0);  // getInstance never made one of its own
}

TEST_F(SingletonObjectTest, MadeDuringASceneBuildIsKept) {
    // Objects of a scene wake only once the scene is built: getInstance must register the manager itself.
    SampleManager* madeInScene = nullptr;
    SampleManager* askedAgain = nullptr;
    engine.scenes().registerScene("Home", [&] {
        madeInScene = SampleManager::getInstance();
        askedAgain = SampleManager::getInstance();
    });
    engine.scenes().registerScene("Battle", [] {});
    loadScene("Home");
    ASSERT_NE(madeInScene, nullptr);
    EXPECT_EQ(askedAgain, madeInScene);
    // Registering early must not lead to a second wake-up once the scene is complete.
    EXPECT_EQ(madeInScene->awakes, 1);
    EXPECT_EQ(objectsNamed(engine, "SampleManager"), 1);
    const engine::Handle<SampleManager> manager = madeInScene;
    loadScene("Battle");
    ASSERT_TRUE(manager);
    EXPECT_EQ(SampleManager::getInstance(), manager.get());
}

TEST_F(SingletonObjectTest, ADestroyedInstanceIsMadeAgain) {
    SampleManager* manager = SampleManager::getInstance();
    // The raw pointer may not be used after the destroy; the handle can still be asked.
    const engine::Handle<SampleManager> old = manager;
    engine::destroy(&manager->gameObject());
    engine.step(kFrame);
    ASSERT_FALSE(old);
    SampleManager* fresh = SampleManager::getInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->awakes, 1);
    EXPECT_EQ(objectsNamed(engine, "SampleManager"), 1);
}

TEST(SingletonObjectEngineTest, ANewEngineGetsANewInstance) {
    engine::Handle<SampleManager> first;
    {
        engine::Engine engine;
        first = SampleManager::getInstance();
    }
    // The first manager died with its engine, so the next call must not return the old pointer.
    EXPECT_FALSE(first);
    engine::Engine engine;
    SampleManager* second = SampleManager::getInstance();
    ASSERT_NE(second, nullptr);
    // The world is compared because a new object could be given the old one's address.
    EXPECT_EQ(&second->gameObject().world(), &engine.world());
}

}  // namespace
