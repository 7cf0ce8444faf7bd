// The charge-up effect: three particle effects (trail, seed and centre) whose lifetime and simulation
// speed follow the charge's phase, hidden in two stages at its end.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleSystem.h"

class ChargeFX : public engine::Component {
public:
    static constexpr float kPhaseMargin = 0.05f;
    static constexpr float kHideChargeDelay = 0.25f;
    static constexpr float kHideTrailDelay = 0.75f;

    engine::Handle<engine::ParticleSystem> m_Trail;
    engine::Handle<engine::ParticleSystem> m_Seed;
    engine::Handle<engine::ParticleSystem> m_Center;
    float timeLife = 0.5f;
    // Each effect's own simulation speed, read when the object is created.
    float m_CenterDefaultSimulationSpeed = 1;
    float m_SeedDefaultSimulationSpeed = 1;
    float m_TrailDefaultSimulationSpeed = 1;

    void StartCharge();
    // Lifetime Phase1 - 0.05 for the centre's particles, then HideCharge after it.
    void SetLifeTime(float Phase1);
    void SetLifeTime(float Phase1, float SimulateRate);
    void SetLifeTime(float Phase1, float SimulateRate, bool HideTrail);
    void SetLifeTime(float Phase1, float SimulateRate, bool HideTrail, bool SpeedUpSeedSimulate);
    // Lifetime Phase1 and the centre's speed; nothing scheduled.
    void SetLifeTimeOutEnd(float Phase1, float SimulateRate);
    void SetLifeTimeAll(float Phase1, float SimulateRate);
    void HideCharge();
    void HideTrail();
    void EndCharge();
    void CompleteHide();
    void ResetCharge();
    void StopAll();

protected:
    void awake() override;

private:
    void SetLifeTimeWith(float Phase1, std::optional<float> SimulateRate, bool hideTrail, bool speedUpSeed);
    void SetLifeTimeUntimed(float Phase1, float SimulateRate);
};
