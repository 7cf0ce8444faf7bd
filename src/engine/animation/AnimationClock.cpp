// Frame time for animation and effect components.
#include "engine/animation/AnimationClock.h"

#include "engine/loop/Engine.h"

namespace engine {

double animationFrameDelta(bool unscaledTime) {
    const Engine* engine = Engine::current();
    if (engine == nullptr) return 0.0;
    const FrameClock& clock = engine->clock();
    return unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
}

}  // namespace engine
