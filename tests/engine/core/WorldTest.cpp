// Component steps and their order, activation, deferred and immediate destroy, and step scheduling.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Handle.h"
#include "engine/core/StepRecorder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

using testing::Journal;
using testing::StepRecorder;
using testing::take;

// Drives an engine frame by frame and compares what its components wrote to a shared journal with
// the exact order expected. Recorders add a line when a step reaches them, engine.step runs a
// frame, and take hands over the lines and empties the journal, so the next check sees only what
// came later. Actions hooked into a step change the world in the middle of a frame. Small
// components without a journal cover scheduling and exceptions.
constexpr double kStep = 0.02;  // one fixed step per frame

class WorldTest : public ::testing::Test {
protected:
    // The active flag is set before the component is added, so a recorder made inactive has
    // written nothing yet. The label names both the object and its journal lines.
    StepRecorder* recorder(const std::string& label, Transform* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::create(label, parent);
        object->setActive(active);
        return object->addComponent<StepRecorder>(journal, label);
    }

    Journal journal;  // outlives the engine, whose shutdown still writes destroy steps
    Engine engine;
};

TEST_F(WorldTest, StepOrderAcrossParentAndChildren) {
    StepRecorder* parent = recorder("P");
    StepRecorder* a = recorder("A", &parent->transform());
    StepRecorder* b = recorder("B", &parent->transform());
    StepRecorder* late = recorder("C", &parent->transform(), false);
    EXPECT_EQ(take(journal),
              (Journal{"P:awake", "P:onEnable", "A:awake", "A:onEnable", "B:awake", "B:onEnable"}));

    // A step goes through the objects, parent first, before the next step begins. The starts held
    // back since creation come ahead of the first fixedUpdate.
    engine.step(kStep);
    EXPECT_EQ(take(journal),
              (Journal{"P:start", "A:start", "B:start", "P:fixedUpdate", "A:fixedUpdate", "B:fixedUpdate",
                       "P:update", "A:update", "B:update", "P:lateUpdate", "A:lateUpdate", "B:lateUpdate",
                       "P:endOfFrame", "A:endOfFrame", "B:endOfFrame"}));

    // Mid-frame, A disables B (which has not updated yet this frame) and enables the late object C.
    a->on("update", [&] {
        // B drops out at once: its onDisable is written inside A's update, and its own update,
        // still to come in this frame, is skipped.
        b->gameObject().setActive(false);
        // C wakes immediately as well, but gets no lateUpdate or endOfFrame in this frame, because
        // its start has to come first and waits for the next one.
        late->gameObject().setActive(true);
        // Clears the action from within itself, so it runs once. The recorder calls a copy, which
        // keeps this lambda alive until it returns.
        a->on("update", {});
    });
    engine.step(kStep);
    EXPECT_EQ(take(journal), (Journal{"P:fixedUpdate", "A:fixedUpdate", "B:fixedUpdate", "P:update",
                                      "A:update", "B:onDisable", "C:awake", "C:onEnable", "P:lateUpdate",
                                      "A:lateUpdate", "P:endOfFrame", "A:endOfFrame"}));

    // C starts once, before its first step; disabling and enabling it again does not start it again.
    engine.step(kStep);
    EXPECT_EQ(take(journal), (Journal{"C:start", "P:fixedUpdate", "A:fixedUpdate", "C:fixedUpdate",
                                      "P:update", "A:update", "C:update", "P:lateUpdate", "A:lateUpdate",
                                      "C:lateUpdate", "P:endOfFrame", "A:endOfFrame", "C:endOfFrame"}));
    late->setEnabled(false);
    late->setEnabled(true);
    engine.step(kStep);
    const Journal frame = take(journal);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "C:start"), 0);
    // Switching the component off and on wrote its lines before the frame ran, so they lead the
    // journal.
    EXPECT_EQ(frame.front(), "C:onDisable");
}

TEST_F(WorldTest, InactiveParentHoldsBackAwakeUntilActivated) {
    GameObject* root = GameObject::create("Root");
    root->setActive(false);
    StepRecorder* child = recorder("Child", &root->transform());
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays true; only the state combined with its parents is false, and that
    // is what holds back awake.
    EXPECT_TRUE(child->gameObject().activeSelf());
    EXPECT_FALSE(child->gameObject().activeInHierarchy());

    root->setActive(true);
    EXPECT_EQ(take(journal), (Journal{"Child:awake", "Child:onEnable"}));
    // The component's own switch outlasts the object's: after this one onDisable, turning the root
    // off and on writes nothing more.
    child->setEnabled(false);
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(take(journal), (Journal{"Child:onDisable"}));
    EXPECT_FALSE(child->isActiveAndEnabled());
}

TEST_F(WorldTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject* shelf = GameObject::create("Shelf");
    shelf->setActive(false);
    StepRecorder* item = recorder("Item");
    // Drops the awake and onEnable lines from creation, so that only the effect of re-parenting is
    // compared.
    take(journal);
    item->transform().setParent(&shelf->transform());
    EXPECT_EQ(take(journal), (Journal{"Item:onDisable"}));
    // Back at the top the item is enabled again but not woken again: awake runs once in a
    // component's life.
    item->transform().setParent(nullptr);
    EXPECT_EQ(take(journal), (Journal{"Item:onEnable"}));
}

TEST_F(WorldTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    StepRecorder* parent = recorder("P");
    StepRecorder* child = recorder("K", &parent->transform());
    Handle<GameObject> object(&parent->gameObject());
    Handle<StepRecorder> childHandle(child);
    engine.step(kStep);
    take(journal);

    // destroy only marks the object here, so parent and child still finish the frame, as the
    // K:endOfFrame check shows.
    parent->on("update", [&] { destroy(&parent->gameObject()); });
    engine.step(kStep);
    const Journal frame = take(journal);
    // The rest of the frame still runs for it; then disable and destroy, parent first.
    const Journal tail(frame.end() - 4, frame.end());
    // The whole tree is disabled before any of it is destroyed, so in onDestroy the child's
    // onDisable has already run.
    EXPECT_EQ(tail, (Journal{"P:onDisable", "K:onDisable", "P:onDestroy", "K:onDestroy"}));
    EXPECT_NE(std::find(frame.begin(), frame.end(), "K:endOfFrame"), frame.end());
    EXPECT_FALSE(object);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(engine.world().objectCount(), 0u);

    engine.step(kStep);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WorldTest, ImmediateDestroyReadsAbsentAtOnceAndKeepsMemoryUntilFrameEnd) {
    StepRecorder* self = recorder("Self");
    engine.step(kStep);
    take(journal);
    bool stillReadable = false;
    self->on("update", [&] {
        GameObject* object = &self->gameObject();
        // Unlike destroy, this runs onDisable and onDestroy before it returns, and the rest of the
        // frame passes the component by: no lateUpdate or endOfFrame follows.
        destroyImmediate(object);
        // The running component may still read its own fields; only handles turn absent.
        stillReadable = object->isDestroyed() && !Handle<GameObject>(object);
    });
    engine.step(kStep);
    EXPECT_TRUE(stillReadable);
    EXPECT_EQ(take(journal),
              (Journal{"Self:fixedUpdate", "Self:update", "Self:onDisable", "Self:onDestroy"}));
}

// onDestroy pairs with awake: a component that never woke has nothing to undo and hears nothing.
TEST_F(WorldTest, NeverWokenComponentsGetNoDestroyStep) {
    StepRecorder* sleeping = recorder("Sleeping", nullptr, false);
    destroyImmediate(&sleeping->gameObject());
    EXPECT_TRUE(journal.empty());
}

TEST_F(WorldTest, HandlesFromAnEarlierEngineReadAbsent) {
    Handle<GameObject> old(GameObject::create("Before"));
    ASSERT_TRUE(old);
    engine.world().destroyAll();
    EXPECT_FALSE(old);
    // A new object may reuse the slot; the old handle still does not match it.
    GameObject* fresh = GameObject::create("After");
    EXPECT_FALSE(old);
    EXPECT_EQ(Handle<GameObject>(fresh).get(), fresh);
}

struct UpdatesOnly : Component {
    int updates = 0;
    void update() override { ++updates; }
};
// Overrides no step, so it must add nothing to the scheduled counts.
struct Passive : Component {};
// Overrides update as a private member. Access is checked by name at the call, not on the virtual
// function, so a call through Component still arrives.
class PrivateUpdate : public Component {
public:
    int updates = 0;

private:
    void update() override { ++updates; }
};
struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(WorldTest, OnlyOverriddenStepsAreScheduled) {
    GameObject* object = GameObject::create("Mixed");
    object->addComponent<Passive>();
    auto* updates = object->addComponent<UpdatesOnly>();
    auto* hidden = object->addComponent<PrivateUpdate>();
    engine.step(kStep);
    // Two of the three components override update, and no one overrides the other two steps
    // counted here.
    EXPECT_EQ(engine.world().liveStepCount(Step::Update), 2u);
    EXPECT_EQ(engine.world().liveStepCount(Step::LateUpdate), 0u);
    EXPECT_EQ(engine.world().liveStepCount(Step::FixedUpdate), 0u);
    EXPECT_EQ(updates->updates, 1);
    EXPECT_EQ(hidden->updates, 1);
    updates->setEnabled(false);
    engine.step(kStep);
    // A disabled component leaves the live count, and its own counter stays at 1.
    EXPECT_EQ(engine.world().liveStepCount(Step::Update), 1u);
    EXPECT_EQ(updates->updates, 1);
}

TEST_F(WorldTest, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    log::Capture capture;
    GameObject::create("Bad")->addComponent<Thrower>();
    auto* good = GameObject::create("Good")->addComponent<UpdatesOnly>();
    engine.step(kStep);
    engine.step(kStep);
    // Two updates in two frames: the exception ends only the step of the component that threw, not
    // the frame, and later frames still run.
    EXPECT_EQ(good->updates, 2);
    EXPECT_TRUE(capture.contains("Thrower on 'Bad' threw: boom"));
}

TEST_F(WorldTest, ConstructionScopeWakesAfterTheTreeIsBuilt) {
    GameObject* root = nullptr;
    {
        // While the scope is open, awake and onEnable are held back; the closing brace releases
        // them. The order then follows the tree, Root before Child, although Child's component was
        // added first.
        World::ConstructionScope scope(engine.world());
        root = GameObject::create("Root");
        recorder("Child", &root->transform());
        root->addComponent<StepRecorder>(journal, "Root");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(take(journal), (Journal{"Root:awake", "Root:onEnable", "Child:awake", "Child:onEnable"}));
}

TEST_F(WorldTest, AbandonedConstructionLeavesNothing) {
    {
        World::ConstructionScope scope(engine.world());
        GameObject* root = GameObject::create("Half");
        recorder("Built", &root->transform());
        // When an abandoned scope closes, it removes what was built inside it instead of waking
        // it, so neither awake nor onDestroy is written.
        scope.abandon();
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST_F(WorldTest, DestroyedObjectsRefuseChildrenAndComponents) {
    log::Capture capture;
    GameObject* gone = GameObject::create("Gone");
    destroyImmediate(gone);
    EXPECT_EQ(gone->addComponent<Passive>(), nullptr);
    // The object is still created, but as a root, since the destroyed parent takes no children. A
    // refused component comes back as null, so callers have to check for it.
    GameObject* orphan = GameObject::create("Orphan", &gone->transform());
    EXPECT_EQ(orphan->transform().parent(), nullptr);
    // Both refusals are logged, hence at least two lines.
    EXPECT_GE(capture.lines().size(), 2u);
}

}  // namespace
}  // namespace engine
