// A particle effect as timed data: cycles of a set duration (looping or not) after a start delay, particles
// emitted at a steady rate plus a burst at each cycle's start, each living its lifetime. A renderer draws
// the particles; headless runs keep the same timing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {

struct Particle {
    Vec3 origin;    // world space: where the emitter was at its emission
    Vec3 position;  // origin + velocity x age
    Vec3 velocity;
    double birth = 0.0;  // simulation time of its emission
    double age = 0.0;
    float lifetime = 0.0f;
    float size = 1.0f;
};

enum class ParticleStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

// Emission is deterministic: the n-th particle of a cycle leaves at n / emissionRate seconds, and
// directions fan out evenly by emission index, so a run with fixed steps gives the same particles.
class ParticleSystem : public Component {
public:
    ParticleSystem() { setDrawnInWorld(true); }

    // Settings. Values that are negative or not finite are refused with an error line.
    float duration() const { return duration_; }  // seconds of one cycle; at least 0.05
    void setDuration(float seconds);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float startDelay() const { return startDelay_; }
    void setStartDelay(float seconds);
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds);
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float speed);
    float startSize() const { return startSize_; }
    void setStartSize(float size);
    // Multiplies the time the effect gets.
    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float speed);
    float emissionRate() const { return emissionRate_; }  // particles per second
    void setEmissionRate(float perSecond);
    int32_t burstCount() const { return burstCount_; }  // particles at each cycle's start
    void setBurstCount(int32_t count);
    int32_t maxParticles() const { return maxParticles_; }  // emissions beyond it are dropped
    void setMaxParticles(int32_t count);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool useUnscaledTime() const { return unscaledTime_; }
    void setUseUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color color) { startColor_ = color; }
    int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int32_t order) { sortingOrder_ = order; }
    // The picture drawn for each particle, tinted; empty, or a path without a picture, draws shapes.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string spritePath) { sprite_ = std::move(spritePath); }

    // Starts from the first cycle (after the start delay) unless it is emitting already; the particles
    // alive stay.
    void play();
    // Ends emission; the particles alive live on unless cleared.
    void stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void clear() { particles_.clear(); }

    // Playing: started and not stopped; a one-shot stops by itself once its cycle is over and its last
    // particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    // Emitting, waiting for its start delay, or with particles alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }

    // Seconds into the current cycle (0 during the start delay).
    float time() const { return static_cast<float>(cycleTime_); }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    int64_t totalEmitted() const { return totalEmitted_; }  // since the last play, dropped ones included

    // Simulates `deltaSeconds` x simulation speed now.
    void advance(double deltaSeconds);

protected:
    void awake() override;
    // After the frame's scripts have moved the emitter.
    void lateUpdate() override;

private:
    void emitUntil(double start, double span);
    void runCycle(double& at, double& rest);
    void emitAt(double birth);

    std::vector<Particle> particles_;
    float duration_ = 5.0f;
    bool loop_ = true;
    float startDelay_ = 0.0f;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    float simulationSpeed_ = 1.0f;
    float emissionRate_ = 10.0f;
    int32_t burstCount_ = 0;
    int32_t maxParticles_ = 1000;
    bool playOnAwake_ = true;
    bool unscaledTime_ = false;
    Color startColor_;
    int32_t sortingOrder_ = 0;
    std::string sprite_;

    bool playing_ = false;
    bool emitting_ = false;
    bool burstDone_ = false;
    double delayLeft_ = 0.0;
    double cycleTime_ = 0.0;
    int64_t emittedInCycle_ = 0;
    double simTime_ = 0.0;
    int64_t totalEmitted_ = 0;
};

}  // namespace engine
