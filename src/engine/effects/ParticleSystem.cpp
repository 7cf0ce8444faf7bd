// Particle system: cycle timing, deterministic emission and particle ageing.
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/AnimationTimeline.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using detail::kAnimationTimeSlack;

// Turns elapsed time into particles that are emitted, moved and removed. play() resets the cycle
// state, and lateUpdate() then feeds the frame's delta to advance(). That moves the simulation
// clock, has emitUntil() use up the start delay and walk the step cycle by cycle through
// runCycle(), and ages what is alive. The clock simTime_ runs on across plays, because the births
// of living particles are measured on it.
constexpr float kMinDuration = 0.05f;
// Turn between successive particles' directions: the golden angle spreads any count evenly.
constexpr double kGoldenAngle = 2.399963229728653;
// A step longer than this many cycles emits for the last ones only, so one huge step cannot stall.
constexpr int64_t kMaxCyclesPerStep = 1000;

bool acceptable(float value, const char* what, const std::string& owner) {
    // NaN and infinity fail here too, and the setter then keeps its old value.
    if (std::isfinite(value) && value >= 0.0f) return true;
    log::error("Particle {} {} refused ({})", what, value, owner);
    return false;
}

}  // namespace

void ParticleSystem::setDuration(float seconds) {
    // The lower bound keeps a cycle longer than zero: emitUntil() divides by it and needs each
    // cycle to use up some of the step.
    if (acceptable(seconds, "duration", name())) duration_ = std::max(seconds, kMinDuration);
}
void ParticleSystem::setStartDelay(float seconds) {
    if (acceptable(seconds, "start delay", name())) startDelay_ = seconds;
}
void ParticleSystem::setStartLifetime(float seconds) {
    if (acceptable(seconds, "start lifetime", name())) startLifetime_ = seconds;
}
void ParticleSystem::setStartSpeed(float speed) {
    if (acceptable(speed, "start speed", name())) startSpeed_ = speed;
}
void ParticleSystem::setStartSize(float size) {
    if (acceptable(size, "start size", name())) startSize_ = size;
}
void ParticleSystem::setSimulationSpeed(float speed) {
    if (acceptable(speed, "simulation speed", name())) simulationSpeed_ = speed;
}
void ParticleSystem::setEmissionRate(float perSecond) {
    if (acceptable(perSecond, "emission rate", name())) emissionRate_ = perSecond;
}
void ParticleSystem::setBurstCount(int32_t count) {
    if (count >= 0)
        burstCount_ = count;
    else
        log::error("Particle burst count {} refused ({})", count, name());
}
void ParticleSystem::setMaxParticles(int32_t count) {
    if (count >= 0)
        maxParticles_ = count;
    else
        log::error("Particle limit {} refused ({})", count, name());
}

void ParticleSystem::play() {
    if (emitting_) return;
    // lateUpdate() pauses its own step once the effect has run out, so without this a replay would
    // get no time.
    setStepPaused(Step::LateUpdate, false);
    playing_ = true;
    emitting_ = true;
    burstDone_ = false;
    delayLeft_ = detail::floatToSeconds(startDelay_);
    cycleTime_ = 0.0;
    emittedInCycle_ = 0;
    totalEmitted_ = 0;
}

void ParticleSystem::stop(ParticleStopBehavior behavior) {
    // Living particles do not count as playing after a stop, but lateUpdate() goes on ageing them
    // until they are gone.
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) clear();
}

void ParticleSystem::advance(double deltaSeconds) {
    // A bad delta becomes a zero step instead of an early return, so a burst that is due still
    // goes out.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0) deltaSeconds = 0.0;
    const double span = deltaSeconds * detail::floatToSeconds(simulationSpeed_);
    const double start = simTime_;
    simTime_ += span;
    // Emission comes before ageing, so a particle born inside the step gets its part of it: born
    // 0.05 s before the step's end at speed 5, it is already 0.25 from its origin.
    if (emitting_) emitUntil(start, span);
    for (Particle& particle : particles_) {
        particle.age = simTime_ - particle.birth;
        particle.position = particle.origin + particle.velocity * static_cast<float>(particle.age);
    }
    std::erase_if(particles_, [](const Particle& particle) {
        return particle.age + kAnimationTimeSlack >= detail::floatToSeconds(particle.lifetime);
    });
    // Reached by a one-shot whose cycle is over; stop() has cleared playing_ already.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emitUntil(double start, double span) {
    double at = start;
    double rest = span;
    if (delayLeft_ > 0.0) {
        const double used = std::min(rest, delayLeft_);
        delayLeft_ -= used;
        at += used;
        rest -= used;
        if (delayLeft_ > kAnimationTimeSlack) return;
        delayLeft_ = 0.0;
    }
    const double cycle = detail::floatToSeconds(duration_);
    // Whole cycles are skipped, so the position within the cycle is kept. With a 1 s cycle and
    // 1500.5 s to go, 500 cycles are dropped and 1000.5 s are simulated.
    if (loop_ && rest > cycle * static_cast<double>(kMaxCyclesPerStep)) {
        const double skipped = std::floor(rest / cycle) - static_cast<double>(kMaxCyclesPerStep);
        at += skipped * cycle;
        rest -= skipped * cycle;
    }
    while (emitting_) {
        runCycle(at, rest);
        // A step that ends exactly on a cycle's end leaves burstDone_ false; one more pass with no
        // time left then emits the next cycle's burst at that moment.
        if (rest <= kAnimationTimeSlack && burstDone_) break;
    }
}

// Emits what falls due in the current cycle within `rest`, and moves on to the next cycle at its end.
void ParticleSystem::runCycle(double& at, double& rest) {
    const double cycle = detail::floatToSeconds(duration_);
    if (!burstDone_) {
        burstDone_ = true;
        for (int32_t i = 0; i < burstCount_; ++i)
            emitAt(at);
    }
    // The remainder is negative if the duration was shortened below cycleTime_; taken as zero, it
    // ends the cycle at once.
    const double span = std::min(rest, std::max(0.0, cycle - cycleTime_));
    const double reach = cycleTime_ + span;
    if (emissionRate_ > 0.0f) {
        const double rate = detail::floatToSeconds(emissionRate_);
        // Counts from the cycle's start, so fractions are not lost between steps. At rate 10,
        // going from 0.25 s to 0.35 s gives floor(3.5) = 3; with 2 emitted before, the third
        // leaves 0.05 s into the step. The slack keeps a product just below a whole number from
        // losing a particle.
        const auto due =
            static_cast<int64_t>(std::floor(std::min(reach, cycle) * rate + kAnimationTimeSlack));
        for (int64_t n = emittedInCycle_ + 1; n <= due; ++n)
            emitAt(at + (static_cast<double>(n) / rate - cycleTime_));
        // A rate lowered in mid-cycle makes due smaller; the count must not fall, or numbers
        // already used would be emitted again.
        emittedInCycle_ = std::max(emittedInCycle_, due);
    }
    cycleTime_ = reach;
    at += span;
    rest -= span;
    if (cycleTime_ + kAnimationTimeSlack < cycle) return;
    if (!loop_) {
        emitting_ = false;
        return;
    }
    cycleTime_ = 0.0;
    emittedInCycle_ = 0;
    burstDone_ = false;
}

void ParticleSystem::emitAt(double birth) {
    // Counted before the limit is checked, so a dropped particle still uses up its direction and
    // later ones keep theirs.
    const int64_t index = totalEmitted_++;
    if (static_cast<int32_t>(particles_.size()) >= maxParticles_ || startLifetime_ <= 0.0f) return;
    const double angle = static_cast<double>(index) * kGoldenAngle;
    Particle particle;
    particle.velocity = Vec3(static_cast<float>(std::cos(angle)) * startSpeed_,
                             static_cast<float>(std::sin(angle)) * startSpeed_, 0.0f);
    particle.birth = birth;
    particle.lifetime = startLifetime_;
    particle.size = startSize_;
    // Particles of one step share the emitter's present position, even if their births differ.
    particle.origin = transform().position();
    particle.position = particle.origin;
    particles_.push_back(particle);
}

void ParticleSystem::awake() {
    if (playOnAwake_) play();
}

void ParticleSystem::lateUpdate() {
    advance(animationFrameDelta(unscaledTime_));
    // Finished: nothing changes until the next play, which puts it back on the list.
    if (!emitting_ && particles_.empty()) setStepPaused(Step::LateUpdate, true);
}

}  // namespace engine
