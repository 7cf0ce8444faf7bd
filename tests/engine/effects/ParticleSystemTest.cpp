// Particle systems on the frame loop: emission at exact times (rate, bursts, start delay, loops), lifetimes,
// play/stop/clear and the playing and alive flags, simulation speed, the particle limit, positions and
// refused settings.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 16.0;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        log::setStderrEnabled(false);
        // Set up as a template would, before the component wakes.
        World::ConstructionScope building(engine.world());
        emitter = GameObject::create("Sparks");
        // A burst of 3, then one every 1/8 s, for a one-second cycle; each lives half a second.
        auto* made = emitter->addComponent<ParticleSystem>();
        made->setPlayOnAwake(false);
        made->setLoop(false);
        made->setDuration(1.0f);
        made->setEmissionRate(8.0f);
        made->setBurstCount(3);
        made->setStartLifetime(0.5f);
        made->setStartSpeed(2.0f);
        sparks = made;
    }
    ~ParticleSystemTest() override { log::setStderrEnabled(true); }

    Engine engine;
    GameObject* emitter = nullptr;
    ParticleSystem* sparks = nullptr;
};

TEST_F(ParticleSystemTest, AOneShotEmitsOnTimeAndStopsAfterItsLastParticle) {
    EXPECT_FALSE(sparks->isPlaying());
    sparks->play();
    engine.runFrames(8, kFrame);  // 0.5 s
    EXPECT_EQ(sparks->totalEmitted(), 3 + 4);
    EXPECT_EQ(sparks->particleCount(), 4);  // the burst died at exactly 0.5 s
    EXPECT_FLOAT_EQ(sparks->time(), 0.5f);

    engine.runFrames(8, kFrame);  // 1 s: the cycle is over
    EXPECT_EQ(sparks->totalEmitted(), 3 + 8);
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_TRUE(sparks->isPlaying());  // its particles still live
    EXPECT_TRUE(sparks->isAlive());

    engine.runFrames(7, kFrame);
    EXPECT_EQ(sparks->particleCount(), 1);
    engine.step(kFrame);  // 1.5 s: the last one, born at 1 s, dies
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_FALSE(sparks->isAlive());
    EXPECT_TRUE(sparks->isStopped());
}

// An idle or finished system leaves the late-update list, so thousands of spent effects cost a frame
// nothing; play puts it back, and it emits on time again.
TEST_F(ParticleSystemTest, AFinishedOneShotLeavesTheFrameListUntilItPlaysAgain) {
    engine.step(kFrame);  // started, not playing
    const size_t idle = engine.world().liveStepCount(Step::LateUpdate);
    sparks->play();
    EXPECT_EQ(engine.world().liveStepCount(Step::LateUpdate), idle + 1);
    engine.runFrames(24, kFrame);  // 1.5 s: its last particle died
    ASSERT_FALSE(sparks->isAlive());
    EXPECT_EQ(engine.world().liveStepCount(Step::LateUpdate), idle);
    emitter->setActive(false);
    emitter->setActive(true);
    EXPECT_EQ(engine.world().liveStepCount(Step::LateUpdate), idle) << "still finished";

    sparks->play();
    EXPECT_EQ(engine.world().liveStepCount(Step::LateUpdate), idle + 1);
    engine.runFrames(8, kFrame);
    EXPECT_EQ(sparks->totalEmitted(), 3 + 4);
    EXPECT_EQ(sparks->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ABigStepEmitsWhatFellDueWithTheRightAges) {
    sparks->play();
    engine.step(0.3);  // a long frame: burst at 0, emissions at 0.125 and 0.25
    ASSERT_EQ(sparks->particleCount(), 5);
    EXPECT_DOUBLE_EQ(sparks->particles()[0].age, 0.3);
    EXPECT_DOUBLE_EQ(sparks->particles()[3].age, 0.3 - 0.125);
    EXPECT_NEAR(sparks->particles()[4].age, 0.05, 1e-12);
}

TEST_F(ParticleSystemTest, TheStartDelayPostponesTheFirstEmission) {
    sparks->setStartDelay(0.25f);
    sparks->play();
    engine.runFrames(3, kFrame);
    EXPECT_EQ(sparks->totalEmitted(), 0);
    EXPECT_TRUE(sparks->isAlive());  // waiting counts as alive
    engine.step(kFrame);
    EXPECT_EQ(sparks->totalEmitted(), 3);
    EXPECT_FLOAT_EQ(sparks->time(), 0.0f);
}

TEST_F(ParticleSystemTest, ALoopBurstsAtTheStartOfEveryCycle) {
    sparks->setLoop(true);
    sparks->setDuration(0.5f);
    sparks->setEmissionRate(0.0f);
    sparks->setBurstCount(2);
    sparks->play();
    engine.runFrames(16, kFrame);  // cycles start at 0, 0.5 and 1
    EXPECT_EQ(sparks->totalEmitted(), 6);
    EXPECT_TRUE(sparks->isEmitting());
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesItsTime) {
    sparks->setSimulationSpeed(2.0f);
    sparks->play();
    engine.runFrames(8, kFrame);  // 1 s of simulation
    EXPECT_FALSE(sparks->isEmitting());
    EXPECT_EQ(sparks->totalEmitted(), 11);
    // Game time drives it; a real-time effect runs on while the game stands.
    sparks->setSimulationSpeed(1.0f);
    sparks->stop(ParticleStopBehavior::StopEmittingAndClear);
    Time::setTimeScale(0.0f);
    sparks->play();
    engine.runFrames(4, kFrame);
    EXPECT_EQ(sparks->totalEmitted(), 3);
    sparks->setUseUnscaledTime(true);
    engine.runFrames(4, kFrame);
    EXPECT_EQ(sparks->totalEmitted(), 3 + 2);
}

TEST_F(ParticleSystemTest, StopKeepsTheParticlesUnlessToldToClear) {
    sparks->play();
    engine.runFrames(2, kFrame);
    sparks->stop();
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(sparks->isAlive());
    const int64_t emitted = sparks->totalEmitted();
    engine.runFrames(2, kFrame);
    EXPECT_EQ(sparks->totalEmitted(), emitted);  // no more emission
    EXPECT_EQ(sparks->particleCount(), 4);       // but they age on
    sparks->stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks->isAlive());

    sparks->play();
    sparks->play();  // already emitting: nothing new
    engine.step(kFrame);
    EXPECT_EQ(sparks->totalEmitted(), 3);
    sparks->clear();
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_TRUE(sparks->isEmitting());
}

TEST_F(ParticleSystemTest, TheLimitDropsWhatWouldExceedIt) {
    sparks->setMaxParticles(2);
    sparks->play();
    engine.runFrames(4, kFrame);
    EXPECT_EQ(sparks->particleCount(), 2);
    EXPECT_EQ(sparks->totalEmitted(), 3 + 2);
}

TEST_F(ParticleSystemTest, ParticlesLeaveFromWhereTheEmitterWasAndFlyOn) {
    emitter->transform().setPosition({4.0f, 1.0f, 0.0f});
    sparks->setBurstCount(1);
    sparks->setEmissionRate(0.0f);
    sparks->play();
    engine.step(0.0);
    emitter->transform().setPosition({0.0f, 0.0f, 0.0f});  // later moves leave it be
    engine.runFrames(4, kFrame);
    const Particle& first = sparks->particles().front();
    EXPECT_EQ(first.origin, (Vec3{4.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(first.position.x, 4.0f + 2.0f * 0.25f);  // the first flies along +x at the start speed
    EXPECT_FLOAT_EQ(first.position.y, 1.0f);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsAtCreation) {
    auto* smoke = GameObject::create("Smoke")->addComponent<ParticleSystem>();
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_TRUE(smoke->loop());
}

TEST_F(ParticleSystemTest, BadSettingsAreRefused) {
    log::Capture capture;
    sparks->setDuration(-1.0f);
    sparks->setStartLifetime(std::numeric_limits<float>::quiet_NaN());
    sparks->setEmissionRate(std::numeric_limits<float>::infinity());
    sparks->setBurstCount(-3);
    EXPECT_FLOAT_EQ(sparks->duration(), 1.0f);
    EXPECT_FLOAT_EQ(sparks->startLifetime(), 0.5f);
    EXPECT_FLOAT_EQ(sparks->emissionRate(), 8.0f);
    EXPECT_EQ(sparks->burstCount(), 3);
    EXPECT_EQ(capture.lines().size(), 4u);
    sparks->setDuration(0.0f);  // raised to the shortest cycle
    EXPECT_FLOAT_EQ(sparks->duration(), 0.05f);
}

}  // namespace
}  // namespace engine
