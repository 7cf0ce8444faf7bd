// The frame loop and its driver.
#include "engine/loop/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/loop/TimeSmoothing.h"
#include "engine/tasks/FixedStepDelay.h"

namespace engine {
namespace {

// Owns the per-frame order of work: each step() advances the clock, then drives the scheduler,
// scenes, world, audio, tweens and hooks in a fixed sequence. Fixed steps run inside the frame, as
// many as the game time has made due. Hooks and application listeners are called through a guard
// that logs exceptions, so one failing callback does not end the frame. The pointer below allows
// one engine at a time and is set by the constructor and cleared by the destructor.
Engine* currentEngine = nullptr;
// Absorbs rounding in sums of frame deltas: sixty frames of 1/60 s are one second, i.e. fifty fixed steps.
constexpr double kFixedStepSlack = 1e-9;

const char* hookName(FrameHook point) {
    switch (point) {
        case FrameHook::Input:
            return "Input hook";
        case FrameHook::Physics:
            return "Physics hook";
        case FrameHook::Tweens:
            break;
    }
    return "Tween hook";
}

// NaN, infinity and negative times become 0, so a bad delta cannot spoil the running totals in the
// clock.
double sanitized(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

template <class F>
void guardedHook(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error("{} threw: {}", what, e.what());
    } catch (...) {
        log::error("{} threw a non-standard exception", what);
    }
}

}  // namespace

Engine::Engine(EngineOptions options)
    : frameWorkers_(std::make_unique<FrameWorkers>(options.frameWorkers)),
      scheduler_(options.workerThreads),
      schedulerScope_(scheduler_),
      audio_(options.audio),
      audioScope_(audio_),
      tweensScope_(tweens_),
      scenes_(world_),
      pools_(world_, scenes_) {
    // Thrown before the pointer is touched. The destructor does not run for an object whose
    // constructor threw, so the engine already running stays current.
    if (currentEngine != nullptr) throw std::logic_error("an engine is already running");
    currentEngine = this;
    // The comparison is false for NaN as well, so zero, negative and NaN options all end up with
    // the default.
    clock_.fixedDeltaTime = options.fixedDeltaTime > 0.0 ? options.fixedDeltaTime : 0.02;
    clock_.maximumDeltaTime = options.maximumDeltaTime > 0.0 ? options.maximumDeltaTime : 1.0 / 3.0;
}

Engine::~Engine() {
    // Comes first, while the other members are still alive and current() still returns this
    // engine, so code run by the destruction can use both.
    world_.destroyAll();
    detail::dropFixedStepWork(*this);
    currentEngine = nullptr;
}

Engine* Engine::current() {
    return currentEngine;
}

void Engine::step(double realDeltaSeconds) {
    const double real = sanitized(realDeltaSeconds);
    // The cap applies before the time scale, and to game time only. With a cap of 1/3 and a scale
    // of 2, a 0.5 s frame adds about 0.667 s of game time but the full 0.5 s of real time.
    const double game = std::min(real, clock_.maximumDeltaTime) * static_cast<double>(clock_.timeScale);
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = real;
    clock_.realTime += real;
    clock_.deltaTime = game;
    clock_.gameTime += game;
    detail::recordFrameTime(*this, game);
    const auto frame = static_cast<uint64_t>(clock_.frameCount);

    scheduler_.beginFrame(clock_.gameTime, clock_.realTime, frame);
    scenes_.advance();
    runHooks(FrameHook::Input);
    world_.runPendingStarts();
    runFixedSteps();
    // A second pass, for starts that became pending during the fixed steps, so that they run
    // before this frame's update.
    world_.runPendingStarts();
    world_.runUpdate();
    // Before delayed calls, so a call made to fire after a clip's length sees that clip finished.
    audio_.update(real);
    scheduler_.runFrame(clock_.gameTime, clock_.realTime, frame);
    world_.runLateUpdate();
    tweens_.update(game, real);
    runHooks(FrameHook::Tweens);
    scheduler_.runEndOfFrame();
    world_.runEndOfFrame();
    world_.processDestroys();
}

void Engine::runFixedSteps() {
    const double stepLength = clock_.fixedDeltaTime;
    // Compares total times instead of keeping a remainder. With steps of 0.02 and game time at
    // 0.05, steps end at 0.02 and 0.04; 0.06 is not due yet, and the spare 0.01 counts toward the
    // next frame. The cap on the frame delta also limits how many steps a slow frame must catch up
    // on.
    while (static_cast<double>(clock_.fixedStepCount + 1) * stepLength <= clock_.gameTime + kFixedStepSlack) {
        ++clock_.fixedStepCount;
        // Multiplied from the count, not summed, so rounding errors do not build up over a long
        // run.
        clock_.fixedTime = static_cast<double>(clock_.fixedStepCount) * stepLength;
        clock_.inFixedStep = true;
        world_.runPendingStarts();
        world_.runFixedUpdate();
        runHooks(FrameHook::Physics);
        // Still inside the step: what the step completes reads its time.
        detail::runDueFixedStepWork(*this);
        clock_.inFixedStep = false;
    }
}

void Engine::setFrameWorkers(size_t count) {
    // A request for 0 is compared as 1, and an unchanged count keeps the existing workers instead
    // of rebuilding them.
    if (std::max<size_t>(count, 1) == frameWorkers_->count()) return;
    frameWorkers_ = std::make_unique<FrameWorkers>(count);
}

// Tests `done` before each frame and once more after the last, so success in the final frame is
// still reported. With maxFrames 0 no frame runs and the result is just done().
bool Engine::runUntil(const std::function<bool()>& done, int64_t maxFrames, double frameSeconds) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step(frameSeconds);
    }
    return done();
}

void Engine::runFrames(int64_t count, double frameSeconds) {
    for (int64_t i = 0; i < count; ++i)
        step(frameSeconds);
}

int Engine::addHook(FrameHook point, std::function<void()> hook) {
    const int id = nextId_++;
    // Hooks added while hooks run join after the pass, so the running ones never move.
    (runningHooks_ ? addedHooks_ : hooks_).push_back({id, point, std::move(hook), false});
    return id;
}

// Only marks the entry, because erasing would shift the vector that runHooks may be walking. A
// hook can thus remove itself, or a later one, which is then skipped in the same pass. Both lists
// are searched, as the hook may still be waiting to join.
void Engine::removeHook(int id) {
    for (auto* list : {&hooks_, &addedHooks_})
        for (HookEntry& entry : *list)
            if (entry.id == id) entry.removed = true;
}

void Engine::runHooks(FrameHook point) {
    runningHooks_ = true;
    for (HookEntry& entry : hooks_) {
        if (entry.point != point || entry.removed) continue;
        guardedHook(hookName(point), entry.run);
    }
    runningHooks_ = false;
    // Removed entries are swept once the loop is over. Then the waiting hooks join, so a Physics
    // hook added by an Input hook can already run in this frame, while one added for the point
    // being run waits for its next pass.
    std::erase_if(hooks_, [](const HookEntry& entry) { return entry.removed; });
    if (addedHooks_.empty()) return;
    for (HookEntry& entry : addedHooks_)
        if (!entry.removed) hooks_.push_back(std::move(entry));
    addedHooks_.clear();
}

void Engine::sendAppEvent(AppEvent event) {
    if (event == AppEvent::Quit) {
        // Quit is delivered once per engine; repeated requests reach neither the world nor the
        // listeners.
        if (quitSent_) return;
        quitSent_ = true;
    }
    switch (event) {
        case AppEvent::FocusLost:
        case AppEvent::FocusGained:
            world_.sendApplicationFocus(event == AppEvent::FocusGained);
            break;
        case AppEvent::Paused:
        case AppEvent::Resumed:
            world_.sendApplicationPause(event == AppEvent::Paused);
            break;
        case AppEvent::Quit:
            world_.sendApplicationQuit();
            break;
    }
    // Works on a copy so that listeners may add or remove listeners while being called. One
    // removed during the pass still gets this event, and one added gets the next.
    auto listeners = listeners_;
    // Named, not bound: clang before 16 cannot capture a structured binding.
    for (auto& entry : listeners) {
        auto& listener = entry.second;
        guardedHook("Application event listener", [&] { listener(event); });
    }
}

int Engine::addAppEventListener(std::function<void(AppEvent)> listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::removeAppEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
