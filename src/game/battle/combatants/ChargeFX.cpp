// The charge effect's phases.
#include "game/battle/combatants/ChargeFX.h"

#include "engine/core/GameObject.h"

namespace {
// Plays the trail, seed and centre particles of a charge and ends them in two delayed steps. The
// timed setters share SetLifeTimeWith, which sizes the centre's particles and schedules HideCharge
// or HideTrail; either of those schedules EndCharge, which stops the centre. The speeds read in
// awake are the base that ResetCharge returns to. The two names here key the delayed calls, so
// scheduling a step again replaces the pending one.
constexpr const char* kPhaseEnd = "PhaseEnd";
constexpr const char* kEndCharge = "EndCharge";
}  // namespace

void ChargeFX::awake() {
    if (const engine::ParticleSystem* centre = m_Center.get())
        m_CenterDefaultSimulationSpeed = centre->simulationSpeed();
    if (const engine::ParticleSystem* seed = m_Seed.get())
        m_SeedDefaultSimulationSpeed = seed->simulationSpeed();
    if (const engine::ParticleSystem* trail = m_Trail.get())
        m_TrailDefaultSimulationSpeed = trail->simulationSpeed();
}

// Objects are activated before they play because HideCharge, HideTrail and CompleteHide leave them
// inactive.
void ChargeFX::StartCharge() {
    for (engine::ParticleSystem* effect : {m_Trail.get(), m_Seed.get(), m_Center.get()}) {
        if (effect == nullptr) continue;
        effect->gameObject().setActive(true);
        effect->play();
    }
}

void ChargeFX::SetLifeTime(float Phase1) {
    SetLifeTimeWith(Phase1, std::nullopt, false, false);
}

void ChargeFX::SetLifeTime(float Phase1, float SimulateRate) {
    SetLifeTimeWith(Phase1, SimulateRate, false, false);
}

void ChargeFX::SetLifeTime(float Phase1, float SimulateRate, bool HideTrail) {
    SetLifeTimeWith(Phase1, SimulateRate, HideTrail, false);
}

void ChargeFX::SetLifeTime(float Phase1, float SimulateRate, bool HideTrail, bool SpeedUpSeedSimulate) {
    SetLifeTimeWith(Phase1, SimulateRate, HideTrail, SpeedUpSeedSimulate);
}

void ChargeFX::SetLifeTimeWith(float Phase1, std::optional<float> SimulateRate, bool hideTrail,
                               bool speedUpSeed) {
    // A Phase1 of 1.0 gives 0.95, so the phase's end step runs 0.05 before the phase is over.
    timeLife = Phase1 - kPhaseMargin;
    engine::ParticleSystem* centre = m_Center.get();
    if (centre != nullptr) centre->setStartLifetime(timeLife);
    if (SimulateRate) {
        // Scaled from the stored default and not from the current speed, so repeated calls do not
        // add up for the centre: default 2 at rate 1.5 gives 3 each time.
        if (centre != nullptr) centre->setSimulationSpeed(m_CenterDefaultSimulationSpeed * *SimulateRate);
        if (engine::ParticleSystem* seed = m_Seed.get(); seed != nullptr && speedUpSeed)
            seed->setSimulationSpeed(seed->simulationSpeed() * m_SeedDefaultSimulationSpeed * *SimulateRate);
    }
    // Without this, a second call within a phase would leave the first timer running, and it would
    // hide the effect too early.
    cancelDelayed(kPhaseEnd);
    // With Phase1 = 1.0 the centre stops at 0.95 + 0.75 = 1.70 by way of HideTrail, which leaves
    // the seed on, or at 0.95 + 0.25 = 1.20 by way of HideCharge.
    if (hideTrail)
        callDelayed(
            timeLife, engine::TimeKind::Game, [this] { HideTrail(); }, kPhaseEnd);
    else
        callDelayed(
            timeLife, engine::TimeKind::Game, [this] { HideCharge(); }, kPhaseEnd);
}

// Takes Phase1 whole, without the margin, and leaves the end of the effect to the caller.
void ChargeFX::SetLifeTimeUntimed(float Phase1, float SimulateRate) {
    timeLife = Phase1;
    if (engine::ParticleSystem* centre = m_Center.get()) {
        centre->setStartLifetime(timeLife);
        centre->setSimulationSpeed(m_CenterDefaultSimulationSpeed * SimulateRate);
    }
}

void ChargeFX::SetLifeTimeOutEnd(float Phase1, float SimulateRate) {
    SetLifeTimeUntimed(Phase1, SimulateRate);
}

void ChargeFX::SetLifeTimeAll(float Phase1, float SimulateRate) {
    SetLifeTimeUntimed(Phase1, SimulateRate);
}

void ChargeFX::HideCharge() {
    if (engine::ParticleSystem* trail = m_Trail.get()) trail->gameObject().setActive(false);
    if (engine::ParticleSystem* seed = m_Seed.get()) seed->gameObject().setActive(false);
    cancelDelayed(kEndCharge);
    callDelayed(
        kHideChargeDelay, engine::TimeKind::Game, [this] { EndCharge(); }, kEndCharge);
}

void ChargeFX::HideTrail() {
    if (engine::ParticleSystem* trail = m_Trail.get()) trail->gameObject().setActive(false);
    cancelDelayed(kEndCharge);
    callDelayed(
        kHideTrailDelay, engine::TimeKind::Game, [this] { EndCharge(); }, kEndCharge);
}

// The centre's object stays active here; CompleteHide also deactivates it.
void ChargeFX::EndCharge() {
    if (engine::ParticleSystem* centre = m_Center.get()) centre->stop();
}

void ChargeFX::CompleteHide() {
    if (engine::ParticleSystem* centre = m_Center.get()) {
        centre->stop();
        centre->gameObject().setActive(false);
    }
}

// A SetLifeTime call without a rate keeps the current speeds, so a scaled effect returns to its
// defaults only through this.
void ChargeFX::ResetCharge() {
    if (engine::ParticleSystem* centre = m_Center.get())
        centre->setSimulationSpeed(m_CenterDefaultSimulationSpeed);
    if (engine::ParticleSystem* seed = m_Seed.get()) seed->setSimulationSpeed(m_SeedDefaultSimulationSpeed);
    if (engine::ParticleSystem* trail = m_Trail.get())
        trail->setSimulationSpeed(m_TrailDefaultSimulationSpeed);
}

void ChargeFX::StopAll() {
    for (engine::ParticleSystem* effect : {m_Trail.get(), m_Seed.get(), m_Center.get()})
        if (effect != nullptr) effect->stop();
}
