// The engine of one run: objects, scheduler, scenes, resources and pools, stepped frame by frame in a fixed
// order. The app steps it with real time (or 1/60 s headless); tests step it by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/loop/AppEvent.h"
#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/FrameWorkers.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

struct EngineOptions {
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    size_t workerThreads = Scheduler::kDefaultWorkerThreads;
    // Threads, the main one included, that share the frame's independent draw-side work (gathering the
    // world pass, testing world canvases against the view); 1 keeps all of it on the main thread. What a
    // frame computes and draws is the same for any count.
    size_t frameWorkers = FrameWorkers::defaultCount();
    // Headless runs and tests stay silent; a windowed run asks for the device.
    AudioSystemOptions audio;
};

// Where subsystems of later issues plug into the frame.
enum class FrameHook {
    Input,    // at the start of each frame, before the fixed steps: input state and pointer dispatch
    Physics,  // after the fixed-update scripts of each fixed step
    Tweens,   // after late update and the engine's own tweens, once per frame
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Destroys every object (with its steps) while the services still exist, then the services.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or null.
    static Engine* current();

    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    ObjectPools& pools() { return pools_; }
    AudioSystem& audio() { return audio_; }
    TweenManager& tweens() { return tweens_; }
    FrameWorkers& frameWorkers() { return *frameWorkers_; }
    // Outside a frame: from the next frame on, `count` threads share the frame's independent work.
    void setFrameWorkers(size_t count);
    const FrameClock& clock() const { return clock_; }
    FrameClock& clock() { return clock_; }

    // One frame with the given real delta (negative or non-finite counts as 0):
    // scene switch, input, starts, fixed steps (scripts, physics), update, audio (real time), routines and
    // delayed calls, late update, tweens, end of frame, deferred destroys.
    void step(double realDeltaSeconds);
    // Steps frames until `done` holds (checked before each frame) or `maxFrames` frames ran.
    // Returns whether `done` held.
    bool runUntil(const std::function<bool()>& done, int64_t maxFrames, double frameSeconds = 1.0 / 60.0);
    void runFrames(int64_t count, double frameSeconds = 1.0 / 60.0);

    int addHook(FrameHook point, std::function<void()> hook);
    void removeHook(int id);

    // Delivers the event to active components and to listeners. Quit is delivered once.
    void sendAppEvent(AppEvent event);
    int addAppEventListener(std::function<void(AppEvent)> listener);
    void removeAppEventListener(int id);
    // Sends Quit; the app ends its loop once it sees quitRequested().
    void requestQuit() { sendAppEvent(AppEvent::Quit); }
    bool quitRequested() const { return quitSent_; }

private:
    struct HookEntry {
        int id;
        FrameHook point;
        std::function<void()> run;
        bool removed;
    };

    void runFixedSteps();
    void runHooks(FrameHook point);

    FrameClock clock_;
    std::unique_ptr<FrameWorkers> frameWorkers_;
    Scheduler scheduler_;
    Scheduler::Scope schedulerScope_;
    AudioSystem audio_;
    AudioSystem::Scope audioScope_;
    TweenManager tweens_;
    TweenManager::Scope tweensScope_;
    World world_;
    Resources resources_;
    SceneManager scenes_;
    ObjectPools pools_;
    std::vector<HookEntry> hooks_;
    std::vector<HookEntry> addedHooks_;
    bool runningHooks_ = false;
    std::vector<std::pair<int, std::function<void(AppEvent)>>> listeners_;
    int nextId_ = 1;
    bool quitSent_ = false;
};

}  // namespace engine
