// Lifetimes in the object tree: destroys asked from inside disable and destroy steps, absent handles that
// fail with a clear error, and the debug-build main-thread checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/StepRecorder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

using testing::Journal;
using testing::StepRecorder;

// Destroys objects at awkward moments and checks what is left afterwards. Scene builds a
// four-object tree whose recorders write each step into a shared journal; a table of cases then
// hooks destroys into those steps, runs the engine and counts journal lines. The later tests read
// through handles to destroyed objects, in a running update and directly, and compare the error
// text. Debug builds also check that main-thread state refuses other threads. This constant is the
// time given to each engine step.
constexpr double kStep = 0.02;

// P with children C and S in the active scene; U, unrelated, kept across loads (another scene).
struct Scene {
    // The first step lets the recorders get past their startup, and clearing the journal
    // afterwards means the counts cover only what a case causes.
    Scene() {
        parent = make("P", nullptr);
        child = make("C", parent);
        sibling = make("S", parent);
        bystander = make("U", nullptr);
        dontDestroyOnLoad(&bystander->gameObject());
        engine.step(kStep);
        journal.clear();
    }
    // A null parent makes a root object. The pointer returned does not own the recorder and must
    // not be used once its object is destroyed; tests that look later hold a Handle instead.
    StepRecorder* make(const std::string& label, StepRecorder* under) {
        GameObject* object = GameObject::create(label, under ? &under->transform() : nullptr);
        return object->addComponent<StepRecorder>(journal, label);
    }
    // Counts whole lines only, written as label, colon, step: U:update.
    int count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }

    Journal journal;  // outlives the engine
    Engine engine;
    StepRecorder* parent = nullptr;
    StepRecorder* child = nullptr;
    StepRecorder* sibling = nullptr;
    StepRecorder* bystander = nullptr;
};

// Each case sets up its hooks and starts a destroy, then the same checks follow for all. A case
// lists which of P, C and S must go; the listed ones need exactly one onDisable and one onDestroy,
// the others none.
TEST(LifetimeTest, ReentrantDestroysRunEachDestroyStepOnceAndSpareLiveObjects) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> act;
        std::vector<std::string> destroyed;  // of P, C, S
    } cases[] = {
        {"a child's destroy step destroys its parent",
         [](Scene& s) {
             // Destroying the parent from here comes back to a child that is already in its
             // destroy step. The child must not run that step twice, and S has to go along with P.
             s.child->on("onDestroy", [&s] { destroyImmediate(&s.parent->gameObject()); });
             destroy(&s.child->gameObject());
         },
         {"P", "C", "S"}},
        {"a child destroyed now destroys its parent in its destroy step",
         [](Scene& s) {
             s.child->on("onDestroy", [&s] { destroyImmediate(&s.parent->gameObject()); });
             destroyImmediate(&s.child->gameObject());
         },
         {"P", "C", "S"}},
        {"a child's disable step destroys the scene",
         [](Scene& s) {
             s.child->on("onDisable",
                         [&s] { s.engine.world().destroyScene(s.engine.world().activeScene()); });
             destroy(&s.child->gameObject());
         },
         {"P", "C", "S"}},
        {"the scene goes while a child's disable step destroys it again",
         [](Scene& s) {
             // The hook runs inside the destroyScene call below and asks for the same scene again,
             // so the inner call meets a scene that is half taken down.
             s.child->on("onDisable",
                         [&s] { s.engine.world().destroyScene(s.engine.world().activeScene()); });
             s.engine.world().destroyScene(s.engine.world().activeScene());
         },
         {"P", "C", "S"}},
        {"a parent's destroy step destroys its child again",
         [](Scene& s) {
             s.parent->on("onDestroy", [&s] { destroyImmediate(&s.child->gameObject()); });
             destroy(&s.parent->gameObject());
         },
         {"P", "C", "S"}},
        {"a component destroys its own object twice",
         [](Scene& s) {
             // The hooks keep the object pointer itself and so do not read the recorder while it
             // is being destroyed. Together they ask five times, twice in update, once in
             // onDisable and twice in onDestroy, for one destruction.
             GameObject* own = &s.child->gameObject();
             s.child->on("update", [own] {
                 destroy(own);
                 destroy(own);
             });
             s.child->on("onDisable", [own] { destroyImmediate(own); });
             s.child->on("onDestroy", [own] {
                 destroyImmediate(own);
                 destroy(own);
             });
         },
         {"C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for every case, since the hooks and destroyed objects of one case would spoil
        // the next.
        Scene scene;
        // Handles are taken before the case acts because, unlike the raw pointers in Scene, they
        // can be tested after their object is gone.
        const Handle<StepRecorder> bystander(scene.bystander);
        const Handle<StepRecorder> parent(scene.parent);
        c.act(scene);
        // Two steps give requests made during an update time to finish, and show that the frame
        // loop still runs after them.
        scene.engine.step(kStep);
        scene.engine.step(kStep);
        for (const char* label : {"P", "C", "S"}) {
            const bool gone = std::find(c.destroyed.begin(), c.destroyed.end(), label) != c.destroyed.end();
            EXPECT_EQ(scene.count(std::string(label) + ":onDestroy"), gone ? 1 : 0) << label;
            EXPECT_EQ(scene.count(std::string(label) + ":onDisable"), gone ? 1 : 0) << label;
        }
        ASSERT_TRUE(bystander);
        // One update for each of the two steps: the unrelated object missed no frame.
        EXPECT_EQ(scene.count("U:update"), 2);
        EXPECT_EQ(scene.count("U:onDestroy"), 0);
        // P survives only in the case that lists a single object, C.
        EXPECT_EQ(static_cast<bool>(parent), c.destroyed.size() == 1);
        // Four objects were made, so one is left after P, C and S go, and three when only C does.
        EXPECT_EQ(scene.engine.world().objectCount(), 4 - c.destroyed.size());
    }
}

// Reads its target in every update.
class Reader : public Component {
public:
    Handle<StepRecorder> target;
    int updates = 0;

protected:
    void update() override {
        // Counted before the target is read, because reading an absent target throws and leaves
        // the update there. The count thus shows that the update was entered even when it failed.
        ++updates;
        target->on("update", {});
    }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

TEST(LifetimeTest, AnAbsentHandleInAnUpdateLogsOneErrorAndTheFrameGoesOn) {
    Journal journal;
    Engine engine;
    GameObject* canvas = GameObject::create("Canvas");
    GameObject* popup = GameObject::create("Popup", &canvas->transform());
    GameObject* icon = GameObject::create("Icon", &popup->transform());
    auto* reader =
        GameObject::create("Reader", &GameObject::create("Hud")->transform())->addComponent<Reader>();
    reader->target = icon->addComponent<StepRecorder>(journal, "icon");
    // Created after the reader, this object shows whether the frame carries on once the reader's
    // update has thrown.
    auto* next = GameObject::create("Next")->addComponent<Counter>();
    engine.step(kStep);
    // The first step runs with a live target, so the error seen later comes from the destroy and
    // not from the setup.
    ASSERT_EQ(reader->updates, 1);

    // Only the icon goes; its parents stay. The message must still give the full path
    // Canvas/Popup/Icon, although the object can no longer be asked for it.
    destroyImmediate(icon);
    log::Capture capture;
    engine.step(kStep);
    // Both objects reach two updates: the reader's exception ended its own update but not the
    // frame.
    EXPECT_EQ(next->updates, 2);
    EXPECT_EQ(reader->updates, 2);
    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string line = capture.lines().front();
    EXPECT_NE(line.find("update of engine::(anonymous namespace)::Reader on 'Hud/Reader' threw"),
              std::string::npos)
        << line;
    EXPECT_NE(
        line.find("Absent engine::testing::StepRecorder on 'Canvas/Popup/Icon': the object is destroyed"),
        std::string::npos)
        << line;
}

TEST(LifetimeTest, DereferencingAnAbsentHandleThrowsANamedError) {
    Engine engine;
    GameObject* object = GameObject::create("Root");
    GameObject* leaf = GameObject::create("Leaf", &object->transform());
    const Handle<GameObject> gone(leaf);
    const Handle<Counter> empty;
    destroyImmediate(leaf);
    // Covers both ways to read through a handle, the arrow and the star, and both kinds of
    // absence: an object that was destroyed, named by its path, and a handle that was never set,
    // which has no path to give.
    struct Case {
        std::function<void()> use;
        std::string message;
    } cases[] = {
        {[&] { (void)gone->name(); }, "Absent engine::GameObject on 'Root/Leaf': the object is destroyed"},
        {[&] { (void)(*gone).name(); }, "Absent engine::GameObject on 'Root/Leaf': the object is destroyed"},
        {[&] { (void)empty->updates; },
         "Absent engine::(anonymous namespace)::Counter: the handle names no object"},
    };
    for (const Case& c : cases) {
        try {
            c.use();
            // Reached only when the use did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const AbsentObjectError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // get is the way to ask without an error: it gives null where the arrow and star throw.
    EXPECT_EQ(gone.get(), nullptr);
}

#ifndef NDEBUG
// An empty component, so that merely constructing it on another thread is what touches the object
// registry.
class Plain : public Component {};

TEST(LifetimeDeathTest, MainThreadStateRefusesOtherThreads) {
    // This style runs the test binary afresh for each death check instead of only forking, which
    // suits statements that start threads of their own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { Plain made; }).join(), "the object registry used off its main thread");
    EXPECT_DEATH(std::thread([] { World world; }).join(), "the world used off its main thread");
    // The scheduler is built on the checked process's main thread and only the call moves to
    // another, so the failure comes from the use and not from the construction.
    EXPECT_DEATH(
        {
            Scheduler scheduler(1);
            std::thread([&] { scheduler.callDelayed(1.0, TimeKind::Game, [] {}); }).join();
        },
        "the scheduler used off its main thread");
}
#endif

}  // namespace
}  // namespace engine
