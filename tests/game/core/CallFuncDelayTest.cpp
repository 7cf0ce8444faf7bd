// Delayed calls: game and real time, the next frame at the earliest, owners that die, failures that are
// swallowed and logged, scene loads, and the service object itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/Constants.h"

namespace {

// Steps an engine in frames of 1/60 second, so a number of frames stands for a known time, and
// records which delayed actions have run. CallFunc finds or creates one service component, and the
// waiting calls sit in the engine's scheduler until they are due. Nothing runs unless a test steps
// the engine, either directly or through loadScene.
constexpr double kFrame = 1.0 / 60.0;

// What a screen or controller looks like to a delayed call: its action writes into it.
struct Target : engine::Component {
    int hits = 0;
};

class CallFuncDelayTest : public ::testing::Test {
protected:
    // Both settings are global and outlive the engine. Put back here, they do not decide whether a
    // later test sees a log line.
    void TearDown() override {
        Constants::TEST_MODE = false;
        engine::log::setLevel(engine::log::Level::Info);
    }

    // Loading takes frames, so the engine is run until it is done or the limit is reached. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void loadScene(const std::string& name) {
        const auto load = engine.scenes().loadSceneAsync(name);
        ASSERT_TRUE(engine.runUntil([&] { return load->isDone(); }, 10));
    }

    engine::Engine engine;
    std::vector<std::string> calls;
};

TEST_F(CallFuncDelayTest, ADelayOfZeroRunsOnTheNextFrame) {
    CallFuncDelay::CallFunc(0.0f, false, [&] { calls.push_back("zero"); });
    // Even a delay of zero does not run inside CallFunc itself.
    EXPECT_TRUE(calls.empty());
    engine.step(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"zero"});
    // Further frames show that the call is not repeated.
    engine.runFrames(5, kFrame);
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(CallFuncDelayTest, ACallMadeInAnUpdateWaitsForTheNextFrame) {
    // The delayed calls of a frame run after its updates: a call made there must not slip into them.
    struct Caller : engine::Component {
        std::vector<std::string>* calls = nullptr;
        void update() override {
            // update comes every frame, and the flag keeps it to one scheduled call.
            if (scheduled) return;
            scheduled = true;
            // Copies the pointer to the list instead of capturing the component, so the action
            // does not need its caller.
            CallFuncDelay::CallFunc(0.0f, false, [list = calls] { list->push_back("ran"); });
        }
        bool scheduled = false;
    };
    auto* caller = engine::GameObject::create("Caller")->addComponent<Caller>();
    caller->calls = &calls;
    engine.step(kFrame);
    ASSERT_TRUE(caller->scheduled);
    EXPECT_TRUE(calls.empty());
    engine.step(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"ran"});
}

TEST(CallFuncDelayPauseTest, GameTimeHoldsAtTimeScaleZeroAndRealTimeRunsOn) {
    // The delay of 0.5 s is 30 frames. The last case runs 31 after the pause, one to spare, so
    // rounding in the summed time cannot decide the result.
    struct Case {
        bool isRealTime;
        int framesBeforeUnpause;  // frames of 1/60 s at time scale 0
        int framesAfterUnpause;
        bool ranWhilePaused;
        bool ranAfter;
    } cases[] = {
        {true, 60, 0, true, true},     // 0.5 s of real time pass while paused
        {false, 60, 0, false, false},  // game time stands still
        {false, 60, 31, false, true},  // and runs once time runs again
    };
    for (const auto& c : cases) {
        // A new engine for each case, so that no waiting call or elapsed time carries over. The
        // fixture has one engine for a whole test and is not used here.
        engine::Engine engine;
        bool ran = false;
        engine::Time::setTimeScale(0.0f);
        CallFuncDelay::CallFunc(0.5f, c.isRealTime, [&] { ran = true; });
        engine.runFrames(c.framesBeforeUnpause, kFrame);
        EXPECT_EQ(ran, c.ranWhilePaused) << c.isRealTime;
        engine::Time::setTimeScale(1.0f);
        engine.runFrames(c.framesAfterUnpause, kFrame);
        EXPECT_EQ(ran, c.ranAfter) << c.isRealTime << " " << c.framesAfterUnpause;
    }
}

TEST_F(CallFuncDelayTest, ADelayIsMeasuredInSeconds) {
    CallFuncDelay::CallFunc(0.25f, false, [&] { calls.push_back("game"); });
    CallFuncDelay::CallFunc(0.5f, true, [&] { calls.push_back("real"); });
    // The checks fall at 14, 16 and 31 frames, about 0.233, 0.267 and 0.517 s. They stay off
    // frames 15 and 30, where the delays end exactly and rounding would matter.
    engine.runFrames(14, kFrame);
    EXPECT_TRUE(calls.empty());
    engine.runFrames(2, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"game"});
    engine.runFrames(15, kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"game", "real"}));
}

TEST_F(CallFuncDelayTest, ACallWhoseTargetWasDestroyedDoesNotRun) {
    auto* target = engine::GameObject::create("Screen")->addComponent<Target>();
    auto* kept = engine::GameObject::create("Kept")->addComponent<Target>();
    // Lives in the test and not in the target, so it can still be read after the target is gone.
    int ran = 0;
    // The actions touch their targets: run after the target is freed, ASan would report it.
    CallFuncDelay::CallFunc(
        0.1f, false, [target, &ran] { ++target->hits, ++ran; }, target->aliveCheck());
    CallFuncDelay::CallFunc(
        0.1f, true, [target, &ran] { ++target->hits, ++ran; }, target->aliveCheck());
    CallFuncDelay::CallFunc(
        0.1f, false, [kept] { ++kept->hits; }, kept->aliveCheck());
    // Comes after scheduling, so the alive check has to be asked when a call is due, not when it
    // is made.
    engine::destroy(&target->gameObject());
    engine.runFrames(20, kFrame);
    EXPECT_EQ(ran, 0);
    // The same delay with a living owner, which shows that time enough has passed and that the
    // check was what held the others back.
    EXPECT_EQ(kept->hits, 1);
}

TEST_F(CallFuncDelayTest, AThrowingCallIsLoggedAndLaterCallsStillRun) {
    // Without this guard the failure would leave no line, as the next test shows.
    const engine::log::TestModeLog testModeLog;
    engine::log::Capture log;
    CallFuncDelay::CallFunc(0.0f, false, [&] { calls.push_back("before"); });
    CallFuncDelay::CallFunc(0.0f, false, [] { throw std::runtime_error("no popup"); });
    CallFuncDelay::CallFunc(0.0f, false, [&] { calls.push_back("same frame"); });
    CallFuncDelay::CallFunc(0.1f, false, [&] { calls.push_back("later frame"); });
    engine.runFrames(10, kFrame);
    // Calls due in the same frame run in the order they were made, and the throw between them does
    // not cut the frame short.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "same frame", "later frame"}));
    EXPECT_TRUE(log.contains("<color=red>CallFuncDelay error:no popup</color>"));
    // The failure goes no further: the scheduler saw a call that returned.
    EXPECT_FALSE(log.contains("Delayed call failed"));
}

TEST_F(CallFuncDelayTest, OutsideTestBuildsAFailureIsSilent) {
    engine::log::Capture log;
    // Throws an int, which a handler for std::exception alone would let through.
    CallFuncDelay::CallFunc(0.0f, false, [] { throw 7; });
    CallFuncDelay::CallFunc(0.0f, false, [&] { calls.push_back("after"); });
    engine.step(kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CallFuncDelayTest, ANullActionSchedulesNothing) {
    // Makes the service before counting, so that its creation cannot affect the comparison.
    CallFuncDelay::getInstance();
    const size_t pending = engine.scheduler().pendingDelayedCalls();
    engine::log::Capture log;
    CallFuncDelay::CallFunc(0.0f, false, nullptr);
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), pending);
    engine.step(kFrame);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CallFuncDelayTest, APendingCallSurvivesASceneLoad) {
    engine.scenes().registerScene("Home", [] {});
    engine.scenes().registerScene("Battle", [] {});
    loadScene("Home");
    CallFuncDelay::CallFunc(0.2f, false, [&] { calls.push_back("after load"); });
    // The load has to finish within the 12 frames that make up 0.2 s, or the call would run before
    // the next check.
    loadScene("Battle");
    EXPECT_TRUE(calls.empty());
    engine.runFrames(15, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"after load"});
}

TEST_F(CallFuncDelayTest, ACallMadeWhileASceneIsBuiltRuns) {
    // The service made inside the build wakes after it and must not take itself for a duplicate.
    engine.scenes().registerScene(
        "Home", [&] { CallFuncDelay::CallFunc(0.1f, false, [&] { calls.push_back("from the build"); }); });
    engine.scenes().registerScene("Battle", [] {});
    loadScene("Home");
    // A handle turns empty when its object is destroyed, so it can tell whether the service
    // outlived the load. A raw pointer could not.
    const engine::Handle<CallFuncDelay> service = CallFuncDelay::getInstance();
    loadScene("Battle");
    engine.runFrames(10, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"from the build"});
    const CallFuncDelay* kept = service.get();
    ASSERT_NE(kept, nullptr);
    // Created during the build of Home, the service must still not belong to that scene, or
    // loading Battle would take it along.
    EXPECT_EQ(kept->gameObject().sceneId(), engine::World::kPersistentScene);
}

TEST_F(CallFuncDelayTest, TheServiceIsOnePersistentObject) {
    CallFuncDelay* service = CallFuncDelay::getInstance();
    EXPECT_EQ(CallFuncDelay::getInstance(), service);
    EXPECT_EQ(service->gameObject().name(), "CallFuncDelay");
    EXPECT_EQ(service->gameObject().sceneId(), engine::World::kPersistentScene);
    // A second one, placed later, removes its own object.
    const engine::Handle<CallFuncDelay> second =
        engine::GameObject::create("Another")->addComponent<CallFuncDelay>();
    // The duplicate is gone after one step. The newcomer gives way and the first service stays the
    // one in use.
    engine.step(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(CallFuncDelay::getInstance(), service);
}

TEST_F(CallFuncDelayTest, AServicePlacedInTheSceneIsFoundAndNamed) {
    auto* placed = engine::GameObject::create("Placed")->addComponent<CallFuncDelay>();
    // getInstance takes a component that already exists and renames its object. The single root
    // counted below shows that no other was created.
    EXPECT_EQ(CallFuncDelay::getInstance(), placed);
    EXPECT_EQ(placed->gameObject().name(), "CallFuncDelay");
    EXPECT_EQ(engine.world().roots().size(), 1U);
}

TEST_F(CallFuncDelayTest, ADestroyedServiceDropsItsCallsAndIsMadeAgain) {
    // Waiting calls belong to the service. This one never runs, although the ten frames at the end
    // exceed its 0.1 s.
    CallFuncDelay::CallFunc(0.1f, false, [&] { calls.push_back("dropped"); });
    CallFuncDelay* service = CallFuncDelay::getInstance();
    const engine::Handle<CallFuncDelay> old = service;
    engine::destroy(&service->gameObject());
    engine.step(kFrame);
    // The old service must really be gone before the next CallFunc, so that a new one has to take
    // that call.
    ASSERT_FALSE(old);
    CallFuncDelay::CallFunc(0.1f, false, [&] { calls.push_back("new service"); });
    engine.runFrames(10, kFrame);
    EXPECT_EQ(calls, std::vector<std::string>{"new service"});
}

}  // namespace
