// The running mean of recent frame times.
#include "engine/loop/TimeSmoothing.h"

#include "engine/loop/Engine.h"

namespace engine {
namespace {

struct Smoothing {
    const Engine* engine = nullptr;
    FrameTimeAverage average;
};

Smoothing& smoothing() {
    static Smoothing state;
    return state;
}

}  // namespace

void FrameTimeAverage::record(double seconds) {
    recent_[static_cast<size_t>(next_)] = seconds;
    next_ = (next_ + 1) % kFrames;
    if (count_ < kFrames) ++count_;
    double sum = 0.0;
    for (int i = 0; i < count_; ++i)
        sum += recent_[static_cast<size_t>(i)];
    mean_ = sum / static_cast<double>(count_);
}

float smoothDeltaTime() {
    const Smoothing& state = smoothing();
    const Engine* running = Engine::current();
    if (running == nullptr || running != state.engine || running->clock().frameCount == 0) return 0.0f;
    return static_cast<float>(state.average.mean());
}

void detail::recordFrameTime(const Engine& engine, double gameDelta) {
    Smoothing& state = smoothing();
    // A new engine (possibly at the address of an ended one) starts on its first frame.
    if (state.engine != &engine || engine.clock().frameCount <= 1) {
        state.engine = &engine;
        state.average.reset();
    }
    state.average.record(gameDelta);
}

}  // namespace engine
