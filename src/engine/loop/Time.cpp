// Static access to the running engine's clock.
#include "engine/loop/Time.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {
namespace {

// Answers static time queries from the clock of whichever engine Engine::current() returns, looked
// up again on each call. The readers fall back to a fixed value when there is no engine. The two
// setters check their argument and write straight into that engine's clock, so a value set while
// no engine runs is dropped, not kept for the next one.
const FrameClock* clock() {
    const Engine* engine = Engine::current();
    return engine ? &engine->clock() : nullptr;
}

}  // namespace

// With a fixed step of 0.02 and a frame of 0.0167 game seconds, the same call gives 0.02 inside a
// fixed step and 0.0167 outside it.
float Time::deltaTime() {
    const FrameClock* c = clock();
    if (c == nullptr) return 0.0f;
    return static_cast<float>(c->inFixedStep ? c->fixedDeltaTime : c->deltaTime);
}

float Time::unscaledDeltaTime() {
    const FrameClock* c = clock();
    return c ? static_cast<float>(c->unscaledDeltaTime) : 0.0f;
}

double Time::time() {
    const FrameClock* c = clock();
    if (c == nullptr) return 0.0;
    return c->inFixedStep ? c->fixedTime : c->gameTime;
}

double Time::realtimeSinceStartup() {
    const FrameClock* c = clock();
    return c ? c->realTime : 0.0;
}

float Time::timeScale() {
    const FrameClock* c = clock();
    return c ? c->timeScale : 1.0f;
}

void Time::setTimeScale(float scale) {
    Engine* engine = Engine::current();
    if (engine == nullptr) return;
    // NaN compares false with everything, so the sign test alone would let it through; 0 passes.
    if (!std::isfinite(scale) || scale < 0.0f) {
        log::error("Time scale {} refused; it stays {}", scale, engine->clock().timeScale);
        return;
    }
    engine->clock().timeScale = scale;
}

float Time::fixedDeltaTime() {
    const FrameClock* c = clock();
    return c ? static_cast<float>(c->fixedDeltaTime) : 0.02f;
}

int32_t Time::targetFrameRate() {
    const FrameClock* c = clock();
    return c ? c->targetFrameRate : 60;
}

void Time::setTargetFrameRate(int32_t framesPerSecond) {
    Engine* engine = Engine::current();
    if (engine == nullptr) return;
    if (framesPerSecond < 1) {
        log::error("Target frame rate {} refused; it stays {}", framesPerSecond,
                   engine->clock().targetFrameRate);
        return;
    }
    engine->clock().targetFrameRate = framesPerSecond;
}

int64_t Time::frameCount() {
    const FrameClock* c = clock();
    return c ? c->frameCount : 0;
}

}  // namespace engine
