// Scene loads: progress over frames, the switch that keeps surviving objects, unknown names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/StepRecorder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

using testing::Journal;
using testing::StepRecorder;
using testing::take;

// Scene loads are driven by hand here: the fixture registers two scene factories, a test asks for
// a scene by name, and the load advances only as engine frames are stepped. The factories attach
// step recorders that write into one shared journal, which shows the order in which objects wake,
// start and go. Tests then compare that journal, the load's progress and the objects that can
// still be found by name. The listener test uses an engine of its own, without the fixture's
// scenes.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering only stores the factory; it runs when a load builds the scene, so it reaches
        // the journal through the fixture.
        scenes().registerScene("SceneHome", [this] {
            GameObject* root = GameObject::create("HomeRoot");
            root->addComponent<StepRecorder>(journal, "HomeRoot");
            GameObject::create("HomeChild", &root->transform())
                ->addComponent<StepRecorder>(journal, "HomeChild");
        });
        scenes().registerScene("SceneShop", [this] {
            GameObject::create("ShopRoot")->addComponent<StepRecorder>(journal, "ShopRoot");
        });
    }

    SceneManager& scenes() { return engine.scenes(); }

    // Declared before the engine and so destroyed after it: recorders still alive when the engine
    // goes can write to a journal that exists.
    Journal journal;
    Engine engine;
};

TEST_F(SceneManagerTest, SwitchKeepsSurvivorsAndDestroysTheRest) {
    GameObject* manager = GameObject::create("Manager");
    manager->addComponent<StepRecorder>(journal, "Manager");
    // Only the parent is marked; KeptChild has to survive through its place under Manager.
    dontDestroyOnLoad(manager);
    GameObject* temporary = GameObject::create("Temporary");
    temporary->addComponent<StepRecorder>(journal, "Temporary");
    GameObject* keptChild = GameObject::create("KeptChild", &manager->transform());
    Handle<GameObject> temporaryHandle(temporary);
    // One frame lets the old objects wake and start, and emptying the journal keeps those steps
    // out of the later comparison.
    engine.step(1.0 / 60.0);
    take(journal);

    std::vector<float> progress;
    Journal frame;  // the steps of the last frame
    auto load = scenes().loadSceneAsync("SceneHome");
    EXPECT_EQ(load->sceneName(), "SceneHome");
    EXPECT_TRUE(scenes().loading());
    // Progress is read before each step: 0.0 before the first frame, 0.9 after it, and 1.0 is
    // added after the loop. Three values therefore mean two frames; the cap of 10 ends the loop if
    // the load never completes.
    while (!load->isDone() && progress.size() < 10) {
        progress.push_back(load->progress());
        engine.step(1.0 / 60.0);
        frame = take(journal);
    }
    progress.push_back(load->progress());
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.9f, 1.0f}));
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(scenes().activeSceneName(), "SceneHome");

    // The raw pointer dangles after the switch, so only the handle can be asked.
    EXPECT_FALSE(temporaryHandle);
    EXPECT_EQ(findObject("Manager"), manager);
    EXPECT_EQ(findObject("KeptChild"), keptChild);
    // The old scene goes (with its steps) before the new one wakes; the new one starts in the same frame.
    const Journal head(frame.begin(), frame.begin() + 8);
    // Both objects wake before either starts, parent before child. Whatever the frame records
    // after these eight steps is not compared.
    EXPECT_EQ(head,
              (Journal{"Temporary:onDisable", "Temporary:onDestroy", "HomeRoot:awake", "HomeRoot:onEnable",
                       "HomeChild:awake", "HomeChild:onEnable", "HomeRoot:start", "HomeChild:start"}));
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Manager:onDestroy"), 0);

    auto shop = scenes().loadSceneAsync("SceneShop");
    engine.runUntil([&] { return shop->isDone(); }, 5);
    // Manager survives this second switch without being marked again, while HomeRoot was never
    // marked and goes.
    EXPECT_EQ(findObject("HomeRoot"), nullptr);
    EXPECT_NE(findObject("ShopRoot"), nullptr);
    EXPECT_EQ(findObject("Manager"), manager);
}

// The load fails at the request, before any frame runs, and never becomes done, so code that waits
// on isDone() must also look at failed().
TEST_F(SceneManagerTest, UnknownSceneLogsAndLeavesTheSceneRunning) {
    auto home = scenes().loadSceneAsync("SceneHome");
    engine.runUntil([&] { return home->isDone(); }, 5);
    take(journal);

    log::Capture capture;
    auto missing = scenes().loadSceneAsync("SceneNowhere");
    EXPECT_TRUE(missing->failed());
    EXPECT_FALSE(scenes().loading());
    engine.runFrames(5);
    EXPECT_FALSE(missing->isDone());
    EXPECT_EQ(missing->progress(), 0.0f);
    EXPECT_EQ(scenes().activeSceneName(), "SceneHome");
    EXPECT_NE(findObject("HomeRoot"), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "Scene 'SceneNowhere' is not registered; the current scene keeps running");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "HomeRoot:onDestroy"), 0);
}

// Each load takes two frames and the second waits for the first: after two frames SceneShop is
// still at 0.0, after four it is active.
TEST_F(SceneManagerTest, LoadsRunOneAfterAnother) {
    auto home = scenes().loadSceneAsync("SceneHome");
    auto shop = scenes().loadSceneAsync("SceneShop");
    engine.runFrames(2);
    EXPECT_TRUE(home->isDone());
    EXPECT_EQ(shop->progress(), 0.0f);
    engine.runFrames(2);
    EXPECT_TRUE(shop->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "SceneShop");
}

TEST_F(SceneManagerTest, AThrowingFactoryIsLoggedAndTheLoadCompletes) {
    log::Capture capture;
    // The factory throws after creating an object, so the failure comes in the middle of building.
    scenes().registerScene("Broken", [] {
        GameObject::create("Partial");
        throw std::runtime_error("no data");
    });
    auto load = scenes().loadSceneAsync("Broken");
    engine.runFrames(2);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(capture.contains("Building scene 'Broken' failed: no data"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SceneManagerLoadListenerTest, ListenersHearEachBuiltSceneUntilRemoved) {
    Engine engine;
    std::vector<std::string> heard;
    bool builtBeforeListener = false;
    engine.scenes().registerScene("A", [] { GameObject::create("ARoot"); });
    engine.scenes().registerScene("B", [] {});
    // With this listener in place the recording one must still hear the scene, so one exception
    // may not end the round.
    const int failing =
        engine.scenes().addLoadListener([](const std::string&) { throw std::runtime_error("x"); });
    const int id = engine.scenes().addLoadListener([&](const std::string& name) {
        heard.push_back(name);
        // Looking up the root inside the listener shows that the scene's objects exist before
        // listeners are called.
        if (name == "A") builtBeforeListener = World::require().findObject("ARoot") != nullptr;
    });
    log::Capture log;
    engine.scenes().loadSceneAsync("A");
    engine.runFrames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
    EXPECT_TRUE(builtBeforeListener);
    EXPECT_TRUE(log.contains("A scene-load listener of 'A' failed: x")) << "a throwing listener is logged";
    engine.scenes().removeLoadListener(id);
    engine.scenes().removeLoadListener(failing);
    engine.scenes().loadSceneAsync("B");
    engine.runFrames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace engine
