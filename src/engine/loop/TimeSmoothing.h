// The smoothed frame duration: the running mean of the game seconds of the running engine's last frames
// (so a time scale other than 1 scales it, and a paused game brings it down to 0). Main thread only.
#pragma once

#include <array>

namespace engine {

class Engine;

// The mean of the last kFrames values recorded (of fewer at the start; 0 before the first).
class FrameTimeAverage {
public:
    static constexpr int kFrames = 8;

    void record(double seconds);
    double mean() const { return mean_; }
    void reset() { *this = FrameTimeAverage{}; }

private:
    std::array<double, kFrames> recent_{};
    int count_ = 0;
    int next_ = 0;
    double mean_ = 0.0;
};

// Game seconds; 0 when no engine runs or it has not stepped yet.
float smoothDeltaTime();

namespace detail {
// Engine::step adds each frame's game seconds; the first frame of an engine starts a fresh mean.
void recordFrameTime(const Engine& engine, double gameDelta);
}  // namespace detail

}  // namespace engine
