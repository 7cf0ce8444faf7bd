// The in-game event bus: delivery order, snapshots during a post, removal by identity, the bus as an object
// kept across scene loads, and the names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/loop/Engine.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/NotificationKey.h"

namespace {

using Center = IngameNotificationCenter;

// Each test gets its own engine and the shared bus living in it. Handlers append a tag to one
// list, so a test registers, posts and then compares the list with the expected order. The value
// returned by AddObserver is the identity that removal needs, and a post works on a snapshot of
// the observers listed when it began. The later tests load scenes or destroy objects to show how
// long the bus and its registrations last.
class IngameNotificationCenterTest : public ::testing::Test {
protected:
    // The tag is captured by value because the handler outlives this call. The returned observer
    // has to be kept by tests that remove or add it again.
    Center::Observer recorder(const std::string& tag) {
        return bus.AddObserver("OnTest", [this, tag](const Center::Values*) { calls.push_back(tag); });
    }

    // The engine is declared before the bus because members are initialised in declaration order
    // and the bus is an object of the running engine.
    engine::Engine engine;
    Center& bus = Center::DefaultCenter();
    std::vector<std::string> calls;
};

TEST_F(IngameNotificationCenterTest, DeliversInTheOrderObserversWereAdded) {
    recorder("a");
    recorder("b");
    recorder("c");
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(IngameNotificationCenterTest, PassesTheValuesOrNull) {
    std::vector<double> powers;
    int nulls = 0;
    bus.AddObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, [&](const Center::Values* data) {
        if (data == nullptr) {
            ++nulls;
            return;
        }
        // The cast must name the exact stored type: an int or float under "power" would throw
        // std::bad_any_cast instead of converting.
        powers.push_back(std::any_cast<double>(data->at("power")));
    });
    const Center::Values values = {{"power", 1250.5}, {"old_power", 1200.0}, {"noti", true}};
    // Observing by constant and posting by literal also proves that the constant holds exactly
    // this text.
    bus.PostNotification("OnHeroMainStatChanged", &values);
    bus.PostNotification("OnHeroMainStatChanged");
    EXPECT_EQ(powers, std::vector<double>{1250.5});
    EXPECT_EQ(nulls, 1);
}

TEST_F(IngameNotificationCenterTest, NamesAreExactAndCaseSensitive) {
    recorder("a");
    // Neither the lower-case name nor the one with a trailing space may reach the handler, so
    // names are not normalised in any way.
    bus.PostNotification("ontest");
    bus.PostNotification("OnTest ");
    bus.PostNotification("Nobody");  // harmless
    EXPECT_TRUE(calls.empty());
}

TEST_F(IngameNotificationCenterTest, AHandlerAddedTwiceIsCalledTwiceAndRemovedFromTheEnd) {
    const Center::Observer a = recorder("a");
    recorder("b");
    // Passing an existing observer lists the same identity a second time, at the end: a, b, a.
    bus.AddObserver("OnTest", a);
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    calls.clear();
    // One removal takes out one listing, the last one. The list goes from a, b, a to a, b, and the
    // next removal leaves b, so adds and removes have to be paired.
    bus.RemoveObserver("OnTest", a);
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    bus.RemoveObserver("OnTest", a);
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(IngameNotificationCenterTest, EqualLookingCallbacksAreDifferentObservers) {
    const Center::Observer first = recorder("same");
    recorder("same");
    // Both handlers do the same thing with the same tag, yet removal goes by the identity from
    // AddObserver and leaves the second one listed.
    bus.RemoveObserver("OnTest", first);
    EXPECT_EQ(bus.ObserverCount("OnTest"), 1U);
    bus.RemoveObserver("OnTest", first);  // already gone: nothing else is touched
    EXPECT_EQ(bus.ObserverCount("OnTest"), 1U);
}

TEST_F(IngameNotificationCenterTest, RemovingTheLastObserverRemovesTheName) {
    const Center::Observer a = recorder("a");
    ASSERT_TRUE(bus.HasEntry("OnTest"));
    bus.RemoveObserver("OnTest", a);
    // The entry goes with its last observer, so HasEntry turns false and does not stay true for an
    // empty list.
    EXPECT_FALSE(bus.HasEntry("OnTest"));
    bus.PostNotification("OnTest");
    EXPECT_TRUE(calls.empty());
    bus.RemoveObserver("OnTest", a);  // no entry: harmless
}

TEST_F(IngameNotificationCenterTest, AnObserverRemovingItselfIsCalledOnceInThatPost) {
    // Declared first and captured by reference, because the handler needs the identity that
    // AddObserver returns only after the handler was built. It is filled before the first post.
    Center::Observer self;
    self = bus.AddObserver("OnTest", [&](const Center::Values*) {
        calls.push_back("self");
        bus.RemoveObserver("OnTest", self);
    });
    recorder("after");
    bus.PostNotification("OnTest");
    // The removal must not shift the walk in progress; otherwise "after" would be skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));
    calls.clear();
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(IngameNotificationCenterTest, ChangesDuringAPostOnlyAffectLaterPosts) {
    // Captured by reference above its assignment: the first handler has to be listed before the
    // observer it removes.
    Center::Observer later;
    bus.AddObserver("OnTest", [&](const Center::Values*) {
        calls.push_back("first");
        bus.RemoveObserver("OnTest", later);  // later in the snapshot: still called this time
        recorder("added");                    // not called this time
    });
    later = recorder("later");
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
    calls.clear();
    // After the first post the list is first, added. In this post the first handler tries to
    // remove "later" again, which changes nothing, and adds another recorder, which again has to
    // wait for the next post.
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(IngameNotificationCenterTest, RemovingEverythingDuringAPostIsSafe) {
    std::vector<Center::Observer> all;
    // The vector is captured by reference and is complete by the time of the post, while the index
    // is copied because the loop variable is gone by then. The first handler already empties the
    // list, so handlers 1 and 2 run from the snapshot alone.
    for (int i = 0; i < 3; ++i)
        all.push_back(bus.AddObserver("OnTest", [&, i](const Center::Values*) {
            calls.push_back(std::to_string(i));
            for (const auto& o : all)
                bus.RemoveObserver("OnTest", o);
        }));
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_FALSE(bus.HasEntry("OnTest"));
}

TEST_F(IngameNotificationCenterTest, AThrowingObserverStopsThePostAndReachesThePoster) {
    recorder("a");
    bus.AddObserver("OnTest", [](const Center::Values*) { throw std::runtime_error("observer failed"); });
    recorder("c");
    // The exception is not swallowed: it leaves PostNotification, and "c", which comes after the
    // failing observer, is not called.
    EXPECT_THROW(bus.PostNotification("OnTest"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    calls.clear();
    // An empty observer matches no listing. The count of 3 also shows that the failed post left
    // the registrations as they were.
    bus.RemoveObserver("OnTest", Center::Observer());
    EXPECT_EQ(bus.ObserverCount("OnTest"), 3U);
}

TEST_F(IngameNotificationCenterTest, EmptyNamesAndNullCallbacks) {
    // An empty name is refused: the returned observer is empty and no entry appears, so a post
    // under that name finds nobody.
    EXPECT_FALSE(bus.AddObserver("", [&](const Center::Values*) { calls.push_back("x"); }));
    EXPECT_FALSE(bus.HasEntry(""));
    bus.PostNotification("");
    EXPECT_TRUE(calls.empty());
    // A null callback creates the entry and lists nothing; removing "it" then drops the empty entry.
    const Center::Observer null = bus.AddObserver("OnNull", nullptr);
    EXPECT_FALSE(null);
    EXPECT_TRUE(bus.HasEntry("OnNull"));
    EXPECT_EQ(bus.ObserverCount("OnNull"), 0U);
    bus.PostNotification("OnNull");
    bus.RemoveObserver("OnNull", null);
    EXPECT_FALSE(bus.HasEntry("OnNull"));
}

TEST_F(IngameNotificationCenterTest, OneIdentityUnderTwoNames) {
    const Center::Observer a = recorder("a");
    // The same identity can be listed under several names, and each listing is removed by its own
    // name. Whoever adds it twice has to remove it twice.
    bus.AddObserver("OnOther", a);
    bus.RemoveObserver("OnTest", a);
    bus.PostNotification("OnOther");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

// Loads a registered scene and steps until it is switched in.
void loadScene(engine::Engine& engine, const std::string& name) {
    const auto load = engine.scenes().loadSceneAsync(name);
    // A failed ASSERT returns only from this helper, not from the calling test. The limit keeps a
    // load that never finishes from hanging the run.
    ASSERT_TRUE(engine.runUntil([&] { return load->isDone(); }, 10));
}

TEST_F(IngameNotificationCenterTest, TheSharedBusIsOnePersistentObject) {
    EXPECT_EQ(&Center::DefaultCenter(), &bus);
    const engine::GameObject& object = bus.gameObject();
    EXPECT_EQ(object.name(), "Default Ingame Notification Center");
    // Living in the persistent scene is what lets the bus outlast scene changes.
    EXPECT_EQ(object.sceneId(), engine::World::kPersistentScene);
    int named = 0;
    engine.world().forEachObject([&](const engine::GameObject& o) {
        named += o.name() == "Default Ingame Notification Center";
        return true;
    });
    // Counting by name would reveal a second shared bus, which the address comparison above
    // cannot.
    EXPECT_EQ(named, 1);
}

TEST_F(IngameNotificationCenterTest, RegistrationsSurviveSceneLoads) {
    engine.scenes().registerScene("Home", [] { engine::GameObject::create("HomeScreen"); });
    engine.scenes().registerScene("Battle", [] { engine::GameObject::create("Arena"); });
    loadScene(engine, "Home");
    recorder("home screen");
    loadScene(engine, "Battle");
    // Proves that the Home scene was really unloaded; without it the test could pass while the old
    // scene was still there.
    ASSERT_EQ(engine::findObject("HomeScreen"), nullptr);
    EXPECT_EQ(&Center::DefaultCenter(), &bus);
    bus.PostNotification("OnTest");
    // The handler stays registered although its scene is gone, so objects that observe must remove
    // their own observers when they go away.
    EXPECT_EQ(calls, std::vector<std::string>{"home screen"});
}

TEST_F(IngameNotificationCenterTest, ALaterBusDestroysItsOwnObject) {
    recorder("first");
    // A handle, unlike a plain pointer, turns false once its target is destroyed, so it can be
    // tested afterwards.
    engine::Handle<Center> second;
    engine.scenes().registerScene(
        "Battle", [&] { second = engine::GameObject::create("SceneBus")->addComponent<Center>(); });
    loadScene(engine, "Battle");
    // One more frame gives the surplus bus time to be destroyed together with its object.
    engine.step(1.0 / 60.0);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::findObject("SceneBus"), nullptr);
    EXPECT_EQ(&Center::DefaultCenter(), &bus);
    bus.PostNotification("OnTest");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(IngameNotificationCenterTest, ADestroyedBusIsMadeAgainEmpty) {
    recorder("gone");
    // Taken while the bus still exists. After the step below, the fixture's reference points to a
    // destroyed object and must not be used, which is why the rest goes through the fresh bus.
    const engine::Handle<Center> old = &bus;
    engine::destroy(&bus.gameObject());
    engine.step(1.0 / 60.0);
    ASSERT_FALSE(old);
    Center& fresh = Center::DefaultCenter();
    // Registrations belong to the bus object and are lost with it; observers would have to
    // register again.
    EXPECT_FALSE(fresh.HasEntry("OnTest"));
    EXPECT_EQ(fresh.gameObject().sceneId(), engine::World::kPersistentScene);
    fresh.PostNotification("OnTest");
    EXPECT_TRUE(calls.empty());
}

TEST(IngameNotificationCenterEngineTest, ANewEngineGetsANewBus) {
    // Declared outside the block so that it survives the first engine and can show that the bus
    // died with it. The test does without the fixture, which would bring an engine of its own.
    engine::Handle<Center> first;
    {
        engine::Engine engine;
        first = &Center::DefaultCenter();
        // Leaves a registration behind, so the last check can tell a new bus from a reused one.
        Center::DefaultCenter().AddObserver("OnTest", [](const Center::Values*) {});
    }
    EXPECT_FALSE(first);
    engine::Engine engine;
    EXPECT_FALSE(Center::DefaultCenter().HasEntry("OnTest"));
}

TEST(EventNamesTest, TextsAreTheSystemsOwn) {
    EXPECT_EQ(GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE, NotificationKey::OnUpdateQuestQueue);
    // Names are matched exactly, so the text counts and not the constant's spelling. Changing one
    // of these texts would cut off whoever posts or observes by the literal.
    EXPECT_EQ(GameConstants::GameEvent::EVENT_TURORIAL_START, "OnTutorialStart");
    EXPECT_EQ(GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN, "OnRefillMiniEventToken");
    EXPECT_EQ(GameConstants::GameEvent::EVENT_HIDE_UI_CHANGE_HERO, "OnHidePopupChangeHero");
    EXPECT_EQ(NotificationKey::OnEnemyDie, "OnEnemyDie");
}

}  // namespace
