// Covers the node's frame step outside the timing of single builders: the battle pause, the shared step and
// its host, the clock operations, removal to the pool and the new life a respawned node starts, failing
// callbacks, refused events and the removal of an ended entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/InGameManager.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/Node.h"
#include "game/debug/scheduler/NodeTimeHost.h"
#include "game/debug/scheduler/SchedulerFixture.h"

namespace {

using ActionSystem::Actions;
using ActionSystem::Node;
using ActionSystem::NodeEvent;
using schedulertest::kStep;

// The pause flag and the shared step are static and outlive a test, so tests here set up or
// restore what they depend on.
class NodeTest : public schedulertest::SchedulerTest {
protected:
    // Lowering the flag in the destructor works even when a failed ASSERT leaves a test early;
    // otherwise the tests after it would run paused.
    ~NodeTest() override { InGameManager::IS_PAUSE = false; }

    // Adds the component that refreshes the shared step and the hero position each frame. Tests
    // that leave it out can write those values themselves.
    void host() { engine::GameObject::create("NodeTime")->addComponent<ActionSystem::NodeTimeHost>(); }
};

TEST_F(NodeTest, PausedBattleFreezesNodesThatAreNotPauseMenuItems) {
    int32_t calls = 0;
    Node& frozen = makeNode("Frozen");
    frozen.setVelocity(engine::Vec3{1.0f, 0.0f, 0.0f}, 0.0f);
    // The scheduled copy shares its condition with this one, so the test can read the event's
    // clock from outside the node.
    const NodeEvent wait = Actions::callFunc([&] { ++calls; }, 1.0f, 1, 0.0f);
    frozen.schedule(wait);
    // One visit before the pause gives both clocks a nonzero value, which tells a freeze from a
    // reset.
    visit();
    const float clock = frozen.localTime;
    const float x = frozen.transform().localPosition().x;

    InGameManager::IS_PAUSE = true;
    // 90 visits would be 1.5 s, past the event's 1 s delay, so any progress during the pause would
    // have fired it.
    for (int i = 0; i < 90; ++i)
        visit();
    EXPECT_EQ(frozen.localTime, clock);
    EXPECT_EQ(wait.condition->localFrames, kStep) << "its events stand still too";
    EXPECT_EQ(frozen.transform().localPosition().x, x);
    EXPECT_EQ(calls, 0);

    InGameManager::IS_PAUSE = false;
    visit();
    // The clock goes on from where it stood, one step further, without making up the paused time.
    EXPECT_EQ(frozen.localTime, clock + kStep);
}

TEST_F(NodeTest, PauseMenuItemRunsAtStepZeroOnceTheSharedStepIsRefreshed) {
    int32_t calls = 0;
    Node& item = makeNode("MenuItem");
    item.pauseMenuItem = true;
    // A period of 0 is due on every visit, even one whose step is 0, so this counts visits and not
    // time.
    const NodeEvent every = Actions::repeatForever([&] { ++calls; }, 0.0f, 0.0f);
    const NodeEvent wait = Actions::delay(1.0f);
    item.schedule(every);
    item.schedule(wait);

    InGameManager::IS_PAUSE = true;
    visit();
    EXPECT_EQ(item.localTime, kStep) << "without a host the shared step stays 1/60 s";
    // The pause flag by itself does not change the shared step. It becomes 0 only when the host
    // refreshes it in the paused battle.
    host();
    for (int i = 0; i < 5; ++i)
        visit();
    EXPECT_EQ(Node::deltaTime, 0.0f);
    EXPECT_EQ(item.localTime, kStep) << "runs, with a step of 0";
    EXPECT_EQ(wait.condition->localFrames, kStep);
    // One visit before the host existed and five after it.
    EXPECT_EQ(calls, 6) << "its events are still visited";
}

TEST_F(NodeTest, HostRefreshesTheSharedStepAndTheHeroPositionBeforeTheNodes) {
    host();
    // A value no step can have, so an event that never ran would not pass for a match.
    float stepSeen = -1.0f;
    Node& node = makeNode();
    node.schedule(Actions::repeatForever([&] { stepSeen = Node::deltaTime; }, 0.0f, 0.0f));
    engine.step(0.05);
    EXPECT_EQ(Node::deltaTime, 0.05f);
    // The host has to run before the nodes in a frame. In the other order the event would still
    // see the previous step.
    EXPECT_EQ(stepSeen, 0.05f) << "the same frame's time, not the last frame's";
    EXPECT_EQ(node.localTime, 0.05f);
    // Frames are turned into seconds by the current shared step: 2 x 0.05 = 0.1.
    EXPECT_EQ(Node::FrameToTime(2.0f), 0.1f);

    // No hero: the last position stays.
    Node::playerPos = {7.0f, 8.0f, 0.0f};
    engine.step(schedulertest::kFrame);
    EXPECT_EQ(Node::playerPos, (engine::Vec3{7.0f, 8.0f, 0.0f}));

    engine::GameObject* heroObject = engine::GameObject::create("Hero");
    // The hero stays inactive for the rest of the test, and its position is read all the same.
    heroObject->setActive(false);
    InGameManager::getInstance()->m_Hero = heroObject->addComponent<HeroController>();
    heroObject->transform().setPosition({3.0f, -2.0f, 0.0f});
    engine.step(schedulertest::kFrame);
    EXPECT_EQ(Node::playerPos, (engine::Vec3{3.0f, -2.0f, 0.0f}));
}

TEST_F(NodeTest, DisabledHostStopsRefreshingTheSharedStep) {
    engine::GameObject* object = engine::GameObject::create("NodeTime");
    object->addComponent<ActionSystem::NodeTimeHost>();
    engine.step(0.05);
    EXPECT_EQ(Node::deltaTime, 0.05f);
    object->setActive(false);
    engine.step(0.025);
    EXPECT_EQ(Node::deltaTime, 0.05f) << "the last refreshed step stays";
    object->setActive(true);
    engine.step(0.025);
    EXPECT_EQ(Node::deltaTime, 0.025f);
    engine::destroy(object);
    // The host still runs in this frame and writes 0.01, which is why that value and not 0.04
    // remains.
    engine.step(0.01);  // the destroy takes effect at the end of this frame
    engine.step(0.04);
    EXPECT_EQ(Node::deltaTime, 0.01f) << "no refresh once the host is gone";
}

TEST_F(NodeTest, NodeThatIsNotTimeSensitiveStepsByTheFixedStepLength) {
    // The fixed step of 0.02 differs from both the frame step and the shared 0.5 set below, so the
    // result shows which one the node used.
    engine::Engine::current()->clock().fixedDeltaTime = 0.02;
    Node& node = makeNode();
    node.setTimeSensitive(false);
    node.schedule(Actions::delay(9.0f));
    Node::deltaTime = 0.5f;
    visit();
    EXPECT_EQ(node.nodeStep(), 0.02f);
    EXPECT_EQ(node.localTime, 0.02f);
    // The node's events count by the same step as its clock.
    EXPECT_EQ(node.events.front().condition->localFrames, 0.02f);
}

TEST_F(NodeTest, NodeDoesNothingUntilOperatingAndItsClockRunsOnlyWhileTicking) {
    Node& node = makeNode();
    node.setAwake(false);
    const NodeEvent wait = Actions::delay(1.0f);
    node.schedule(wait);
    visit();
    EXPECT_EQ(wait.condition->localFrames, 0.0f);
    // Setting the flag directly wakes the node without starting its clock, which setAwake would
    // switch together with it.
    node.operating = true;
    visit();
    EXPECT_EQ(node.localTime, 0.0f);
    EXPECT_EQ(wait.condition->localFrames, kStep) << "events advance whether or not the clock ticks";
}

TEST_F(NodeTest, ClockOperationsTakeEffectOnTheirVisits) {
    // At 1/60 s a delay of 0.5 s takes 30 visits. Starting or resetting the clock with delay 0
    // acts inside the call, while pausing and retaining with delay 0 wait for the first visit.
    // Retaining for 1 s is measured from that visit and so ends at 61.
    struct Case {
        const char* what;
        std::function<void(Node&)> call;
        std::function<bool(const Node&)> done;
        int32_t doneAt;  // 0: at once
    } cases[] = {
        {"beginTick(0) starts the clock now", [](Node& n) { n.beginTick(0.0f); },
         [](const Node& n) { return n.tick; }, 0},
        {"beginTick(0.5) after 30 steps", [](Node& n) { n.beginTick(0.5f); },
         [](const Node& n) { return n.tick; }, 30},
        {"beginTick(-1) goes through the list", [](Node& n) { n.beginTick(-1.0f); },
         [](const Node& n) { return n.tick; }, 1},
        {"pauseTick(0, true) stops the clock at the first visit and keeps operating",
         [](Node& n) {
             // The loop below stops every node's clock first. Without this line the case would
             // count as done before the call had any effect.
             n.tick = true;
             n.pauseTick(0.0f, true);
         },
         [](const Node& n) { return !n.tick && n.operating; }, 1},
        {"resetTick(0) now",
         [](Node& n) {
             // Moves the clock off 0, so that the reset has something to change.
             n.localTime = 5.0f;
             n.resetTick(0.0f);
         },
         [](const Node& n) { return n.localTime == 0.0f; }, 0},
        {"retainTick(1, 0) raises the flag at the first visit",
         [](Node& n) {
             n.bRetainTick = false;
             n.retainTick(1.0f, 0.0f);
         },
         [](const Node& n) { return n.bRetainTick; }, 1},
        {"retainTick(1, 0) lowers it after 1 s", [](Node& n) { n.retainTick(1.0f, 0.0f); },
         [](const Node& n) { return !n.bRetainTick; }, 61},
        {"setAwake(false) stops both", [](Node& n) { n.setAwake(false); },
         [](const Node& n) { return !n.operating && !n.tick; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& node = makeNode();
        node.tick = false;
        // Each case counts its visits from 0, so the numbers in the table do not depend on its
        // order.
        visits = 0;
        c.call(node);
        EXPECT_EQ(c.done(node), c.doneAt == 0);
        while (visits < c.doneAt) {
            // Checking before every visit pins the change to one exact visit; an operation that
            // acts too early fails as well.
            EXPECT_FALSE(c.done(node)) << "before visit " << visits + 1;
            visit();
        }
        EXPECT_TRUE(c.done(node));
        node.gameObject().setActive(false);
    }
}

TEST_F(NodeTest, TempTickRunsForItsTimeThenStopsWithTheClockAtZero) {
    Node& node = makeNode();
    node.setAwake(false);
    // Wakes a sleeping node by raising both flags. The second argument says whether the node keeps
    // operating when the time is up.
    node.tempTick(1.0f, false);
    EXPECT_TRUE(node.operating);
    EXPECT_TRUE(node.tick);
    visitUntil(60);
    EXPECT_TRUE(node.operating);
    EXPECT_GT(node.localTime, 0.99f);
    visit();
    EXPECT_FALSE(node.operating);
    EXPECT_FALSE(node.tick);
    EXPECT_EQ(node.localTime, 0.0f);
    visitUntil(70);
    EXPECT_EQ(node.localTime, 0.0f);

    Node& kept = makeNode();
    kept.tempTick(0.5f, true);
    // From visit 70 to 110 is 40 visits, or 0.67 s, enough for the 0.5 s run to end.
    visitUntil(110);
    EXPECT_TRUE(kept.operating);
    EXPECT_FALSE(kept.tick);
    EXPECT_EQ(kept.localTime, 0.0f);
}

// Builds a template whose objects carry a node and a linked child sprite. The preset is captured
// by value because the factory runs after this function has returned, and it is applied last so
// that its values win.
engine::Template nodeTemplate(std::function<void(Node&)> preset = nullptr) {
    return engine::Template("Prefabs/Test/SchedulerNode", [preset] {
        engine::GameObject* root = engine::GameObject::create("SchedulerNode");
        engine::GameObject* sprite = engine::GameObject::create("Sprite", &root->transform());
        Node* node = root->addComponent<Node>();
        node->m_SprFly = sprite->addComponent<engine::SpriteRenderer>();
        if (preset) preset(*node);
        return root;
    });
}

TEST_F(NodeTest, RemoveSelfAfterADelayReturnsTheNodeToItsPoolAndTheRespawnStartsANewLife) {
    engine::ObjectPools& pools = engine.pools();
    const engine::Template source = nodeTemplate();
    engine::GameObject* object = pools.spawn(source, {});
    // The reference stays good across removal and respawn, because the pool deactivates the object
    // and hands the same one out again.
    Node& node = *object->getComponent<Node>();
    node.setAwake(true);
    // The node is moved away from its defaults before removal, so that each check after the
    // respawn proves a reset.
    node.pauseMenuItem = true;
    node.setTimeSensitive(false);
    node.setVelocity([](float) { return engine::Vec3{1.0f, 0.0f, 0.0f}; }, 0.0f);
    node.schedule(Actions::repeatForever([] {}, 0.1f, 0.0f));
    // 0.5 s is 30 visits: still active after 29, gone after the next.
    node.removeSelf(0.5f);

    visitUntil(29);
    EXPECT_TRUE(object->activeSelf());
    visit();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(pools.idleCount("SchedulerNode"), 1);

    engine::GameObject* again = pools.spawn(source, {2.0f, 0.0f, 0.0f}, 45.0f);
    ASSERT_EQ(again, object) << "the pool hands the same object out";
    EXPECT_TRUE(node.events.empty());
    EXPECT_FALSE(node.operating);
    EXPECT_FALSE(node.tick);
    EXPECT_FALSE(node.pauseMenuItem);
    EXPECT_TRUE(node.timeSlowSensitive);
    EXPECT_FALSE(node.moveByDelegate);
    // Calls the stored callback directly. The respawn must replace the function as well as lower
    // its flag, or switching the flag on later would revive the old motion.
    EXPECT_EQ(node.moveBy(0.0f), engine::Vec3{});
    EXPECT_EQ(node.localTime, 0.0f);
    EXPECT_EQ(node.angle, 45.0f) << "taken from the transform, as at creation";
    EXPECT_TRUE(node.m_SprFly) << "its own parts stay linked";
    // 30 more visits, as long as the old removal's delay.
    visitUntil(60);
    EXPECT_TRUE(again->activeSelf()) << "the old removal does not replay";
}

TEST_F(NodeTest, RespawnedNodeGetsTheTemplatesPresetsBack) {
    engine::ObjectPools& pools = engine.pools();
    const engine::Template source = nodeTemplate([](Node& n) {
        n.operating = true;
        n.velocity = {0.0f, 2.0f, 0.0f};
        n.palstance = 1.0f;
    });
    engine::GameObject* object = pools.spawn(source, {});
    Node& node = *object->getComponent<Node>();
    // Overwrites the presets before the removal, so the values found after the respawn must have
    // been put back and not merely left over.
    node.operating = false;
    node.velocity = {};
    node.palstance = 0.0f;
    node.removeSelf(0.0f);
    EXPECT_FALSE(object->activeSelf()) << "removeSelf(0) at once";
    pools.spawn(source, {});
    EXPECT_TRUE(node.operating);
    EXPECT_EQ(node.velocity, (engine::Vec3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(node.palstance, 1.0f);
    visit();
    EXPECT_EQ(node.angle, 1.0f) << "preset operating, it runs its frame step without being woken";
}

TEST_F(NodeTest, NodeReenabledOutsideAPoolKeepsItsState) {
    Node& node = makeNode();
    node.schedule(Actions::delay(5.0f));
    node.gameObject().setActive(false);
    // Only a spawn from a pool starts a new life. Switching the object off and on keeps the events
    // and the operating flag.
    node.gameObject().setActive(true);
    EXPECT_EQ(node.events.size(), 1u);
    EXPECT_TRUE(node.operating);
}

TEST_F(NodeTest, RemoveSelfWithoutAPoolDeactivatesTheNode) {
    Node& node = makeNode();
    node.schedule(Actions::removeSelf(0.1f));
    // The removal's delay of 0.1 s is 6 visits, so 5 is the last one with the node active.
    visitUntil(5);
    EXPECT_TRUE(node.gameObject().activeSelf());
    visit();
    EXPECT_FALSE(node.gameObject().activeSelf());
}

TEST_F(NodeTest, FailingCallbackIsLoggedWithTheNodesPathAndThePassGoesOn) {
    engine::log::Capture log;
    engine::GameObject* parent = engine::GameObject::create("Bullets");
    Node& node = makeNode("Arrow");
    // The parent gives the node a path of two parts, so the log check shows that the whole path is
    // written and not just the name.
    node.transform().setParent(&parent->transform());
    int32_t after = 0;
    node.schedule(Actions::callFunc([] { throw std::runtime_error("boom"); }, 0.0f, 1, 0.0f));
    int32_t neverCalled = 0;
    // The end test runs before the firing. When it throws, the entry neither fires nor ends, so it
    // stays in the list and fails again on each visit.
    node.schedule(Actions::repeatUntil([&] { ++neverCalled; }, 0.0f,
                                       []() -> bool { throw std::logic_error("no exit"); }, 0.0f));
    node.schedule(Actions::repeatForever([&] { ++after; }, 0.0f, 0.0f));
    node.setVelocity(engine::Vec3{1.0f, 0.0f, 0.0f}, 0.0f);
    visit();
    visit();
    visit();
    // Over three visits the one-shot logs once and the exit test three times: 1 + 3 = 4.
    EXPECT_EQ(log.count("Bullets/Arrow"), 4u) << "the throw once, the exit test on every visit";
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_TRUE(log.contains("no exit"));
    EXPECT_EQ(after, 3);
    EXPECT_EQ(neverCalled, 0) << "an exit test that fails keeps the event from firing";
    EXPECT_EQ(node.events.size(), 2u) << "the one-shot counted its failed firing and left";
    EXPECT_EQ(node.transform().localPosition().x, kStep + kStep + kStep) << "the motion still ran";
}

TEST_F(NodeTest, EventsWithoutConditionOrCallbackAreRefused) {
    engine::log::Capture log;
    Node& node = makeNode();
    // The three events lack both parts, then only the condition, then only the callback, and each
    // one is refused by itself.
    node.schedule(NodeEvent{});
    node.schedule(NodeEvent{nullptr, [](Node&) {}});
    node.schedule(
        NodeEvent{std::make_shared<ActionSystem::Condition>(0.0f, 1, 0.0f), ActionSystem::NodeCallback{}});
    EXPECT_TRUE(node.events.empty());
    EXPECT_EQ(log.count("refused an event"), 3u);
    // A visit after the refusals shows that the empty list is harmless to step.
    visit();
}

TEST_F(NodeTest, EndedEntryIsRemovedAsTheFirstOneHoldingTheSameEvent) {
    int32_t calls = 0;
    Node& node = makeNode();
    // Copies of an event share one condition, so both entries draw on the same single firing.
    const NodeEvent twice = Actions::callFunc([&] { ++calls; }, 0.0f, 1, 0.0f);
    const NodeEvent other = Actions::delay(9.0f);
    node.schedule(twice);
    node.schedule(other);
    node.schedule(twice);
    visit();
    EXPECT_EQ(calls, 1) << "the shared condition has fired out when its second copy is visited";
    ASSERT_EQ(node.events.size(), 2u);
    // The second copy is the one found ended, but removal takes the first entry that matches it.
    // The list goes from (twice, other, twice) to (other, twice), and the next visit removes the
    // copy that is left.
    EXPECT_TRUE(node.events[0].sameAs(other)) << "the first copy went";
    visit();
    ASSERT_EQ(node.events.size(), 1u);
    EXPECT_TRUE(node.events[0].sameAs(other));
}

}  // namespace
