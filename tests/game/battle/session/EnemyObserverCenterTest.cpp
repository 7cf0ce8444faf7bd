// Covers the enemy event hub: registration order and counts, removal of the last occurrence, actions that
// change the registrations while a post runs, the no-observer log line and the single default centre.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/core/NotificationKey.h"

namespace {

// Checks how EnemyObserverCenter keeps a list of actions for each name and runs that list when the
// name is posted. Most checks register tagged actions made by record(), post a name and compare
// the calls vector with the expected tags, which shows both order and number. Within a test, later
// steps build on the registrations that earlier ones left, so they cannot be reordered.
const std::string kDie(NotificationKey::OnEnemyDie);
const std::string kExpired(NotificationKey::OnEnemyExpired);

class EnemyObserverCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's members are built before SetUp() and destroyed after TearDown(), so both
        // resets run while the engine member exists. Without them, registrations could pass from
        // one test to the next.
        engine::resetProcessState();
        engine::log::setStderrEnabled(false);
    }
    void TearDown() override {
        engine::log::setStderrEnabled(true);
        engine::resetProcessState();
    }

    const engine::log::TestModeLog testModeLog;  // the center's no-observer line is a test-mode line

    EnemyController* spawnEnemy() {
        return engine::GameObject::create("enemy")->addComponent<EnemyController>();
    }

    engine::Engine engine;
    std::vector<std::string> calls;
    // Removal needs the same action that was added, so a test that wants to remove one must keep
    // the value returned here. The action captures the fixture and must not run after it is gone.
    EnemyAction record(const std::string& tag) {
        return MakeEnemyAction([this, tag](EnemyController*) { calls.push_back(tag); });
    }
};

TEST_F(EnemyObserverCenterTest, ActionsRunInOrderWithTheEnemyAndTwiceWhenAddedTwice) {
    EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
    EnemyController* enemy = spawnEnemy();
    EnemyController* seen = nullptr;
    const EnemyAction twice = record("twice");
    center->AddObserver(kDie, twice);
    center->AddObserver(kDie, MakeEnemyAction([&](EnemyController* e) { seen = e; }));
    center->AddObserver(kDie, twice);

    center->PostNotification(kDie, enemy);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice", "twice"}));
    EXPECT_EQ(seen, enemy);

    calls.clear();
    // One call takes away one registration, so the action added twice still runs once afterwards.
    center->RemoveObserver(kDie, twice);
    center->PostNotification(kDie, enemy);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice"}));

    calls.clear();
    center->RemoveObserver(kDie, record("never added"));  // a different action changes nothing
    center->PostNotification(kDie, enemy);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice"}));
}

TEST_F(EnemyObserverCenterTest, RemovalTakesTheLastOccurrence) {
    EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
    const EnemyAction a = record("a");
    const EnemyAction b = record("b");
    center->AddObserver(kDie, a);
    center->AddObserver(kDie, b);
    center->AddObserver(kDie, a);
    // From a, b, a, removing the first occurrence would leave b, a. The expected a, b shows that
    // the last one went.
    center->RemoveObserver(kDie, a);
    // A null enemy is passed on to the actions; those made by record() ignore it.
    center->PostNotification(kDie, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EnemyObserverCenterTest, APostRunsTheActionsRegisteredWhenItBegan) {
    EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
    // Declared empty and assigned below, so that the lambda can capture it by reference and remove
    // itself while it runs.
    EnemyAction self;
    const EnemyAction added = record("added");
    self = MakeEnemyAction([&](EnemyController*) {
        calls.push_back("self");
        center->RemoveObserver(kDie, self);
        center->AddObserver(kDie, added);
    });
    const EnemyAction after = record("after");
    center->AddObserver(kDie, self);
    center->AddObserver(kDie, after);

    // The first post still reaches "after" although "self" has just left the list, and skips
    // "added", which was registered too late. The second post sees both changes.
    center->PostNotification(kDie, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));

    calls.clear();
    center->PostNotification(kDie, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "added"}));

    // An action that removes every registration of its name, its entry included, mid-post.
    calls.clear();
    const EnemyAction clearAll = MakeEnemyAction([&](EnemyController*) {
        calls.push_back("clear");
        center->RemoveObserver(kDie, after);
        center->RemoveObserver(kDie, added);
    });
    center->AddObserver(kDie, clearAll);
    // The list is after, added, clear at this point. Removing "after" and adding it again moves it
    // behind clearAll, so it is still due to run when clearAll removes it.
    center->RemoveObserver(kDie, after);
    center->AddObserver(kDie, after);  // order now: added, clear, after
    center->PostNotification(kDie, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "clear", "after"}));
    // Only clearAll is left: it removed the two others but not itself, so the entry stays.
    EXPECT_EQ(center->notifications().at(kDie).OnEventRaised.size(), 1u);
}

TEST_F(EnemyObserverCenterTest, NamesWithoutObserversLogAndRunNothing) {
    EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
    const EnemyAction only = record("only");
    // Registered under kDie only, so that the post of kExpired shows that names are kept apart.
    center->AddObserver(kDie, only);
    {
        engine::log::Capture capture;
        center->PostNotification(kExpired, nullptr);
        EXPECT_TRUE(capture.contains("No observers with name like this."));
    }
    EXPECT_TRUE(calls.empty());

    // Removing the last action removes the entry; a later post logs the no-observer line.
    center->RemoveObserver(kDie, only);
    EXPECT_EQ(center->notifications().count(kDie), 0u);
    // The earlier capture ended with its block, so a line found here must come from the post that
    // follows.
    engine::log::Capture capture;
    center->PostNotification(kDie, nullptr);
    EXPECT_TRUE(capture.contains("No observers with name like this."));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EnemyObserverCenterTest, EmptyNamesAndEmptyActions) {
    EnemyObserverCenter* center = EnemyObserverCenter::DefaultCenter();
    {
        engine::log::Capture capture;
        center->AddObserver("", record("x"));
        EXPECT_TRUE(capture.contains("Null name specified for notification in AddObserver."));
        // An empty name with no action is accepted by the removal too, and no entry appears for
        // it.
        center->RemoveObserver("", nullptr);
    }
    EXPECT_TRUE(center->notifications().empty());

    // No action under a new name makes an empty entry; a removal without an action then drops it.
    center->AddObserver("OnNothing", nullptr);
    EXPECT_EQ(center->notifications().count("OnNothing"), 1u);
    center->RemoveObserver("OnNothing", nullptr);
    EXPECT_EQ(center->notifications().count("OnNothing"), 0u);

    // A removal without an action from an entry that holds actions changes nothing.
    center->AddObserver(kDie, record("kept"));
    center->RemoveObserver(kDie, nullptr);
    center->PostNotification(kDie, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(EnemyObserverCenterTest, ASecondCentreDestroysItselfAndTheFirstStaysTheDefault) {
    EnemyObserverCenter* first = EnemyObserverCenter::DefaultCenter();
    EXPECT_EQ(first->gameObject().name(), "Default Enemy Observer Center");
    engine::GameObject* other = engine::GameObject::create("placed centre");
    other->addComponent<EnemyObserverCenter>();
    // The object is expected to be destroyed. The handle then tests false, where the raw pointer
    // would dangle.
    const engine::Handle<engine::GameObject> placed(other);
    // The second centre removes itself in the course of an engine step, so one has to run before
    // the check.
    engine.step(0.02);
    EXPECT_FALSE(placed);
    EXPECT_EQ(EnemyObserverCenter::DefaultCenter(), first);

    // A thrown action reaches the poster and stops the rest of that post.
    first->AddObserver(kDie, MakeEnemyAction([](EnemyController*) { throw std::runtime_error("boom"); }));
    // Registered behind the throwing action, so its missing tag proves that the post stopped
    // there.
    first->AddObserver(kDie, record("after the throw"));
    EXPECT_THROW(first->PostNotification(kDie, nullptr), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
