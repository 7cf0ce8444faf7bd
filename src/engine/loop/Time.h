// Frame time as game code reads it: game time (real time scaled by the global time scale), real time,
// the frame count and the fixed step.
#pragma once

#include <cstdint>

namespace engine {

// The clock of one engine; the frame loop advances it.
struct FrameClock {
    double gameTime = 0.0;   // seconds of game time since start
    double realTime = 0.0;   // seconds of real time since start
    double fixedTime = 0.0;  // game time of the last fixed step
    double deltaTime = 0.0;  // game seconds of this frame
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;  // a long frame advances game time by at most this (before scaling)
    float timeScale = 1.0f;
    int32_t targetFrameRate = 60;  // frames a second a windowed run paces itself to; headless runs ignore it
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// Reads the current engine's clock; zeros when no engine runs.
class Time {
public:
    // Game seconds of this frame; inside a fixed step, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game seconds since start; inside a fixed step, the time of that step.
    static double time();
    static double realtimeSinceStartup();
    static float timeScale();
    // 0 stops game time and fixed steps. Negative and non-finite values are refused with an error line.
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    // 60 when no engine runs. Values below 1 are refused with an error line.
    static int32_t targetFrameRate();
    static void setTargetFrameRate(int32_t framesPerSecond);
    static int64_t frameCount();
};

}  // namespace engine
