// An enemy's electric attack visual: a lightning bolt between two anchors with its particles and sound,
// alive (redrawn each frame) while firing and held still otherwise.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/LightningPath.h"
#include "engine/effects/ParticleSystem.h"
#include "game/sound/SoundSource.h"

class ElectricFireController : public engine::Component {
public:
    engine::Handle<engine::LightningPath> m_LightingPath;
    engine::Handle<engine::GameObject> m_StartAnchor, m_EndAnchor;
    engine::Handle<SoundSource> m_EmissionSound;
    engine::Handle<engine::ParticleSystem> m_EmissionParticleSystem;

    void DoStartFire();
    void DoEndFire();

protected:
    void start() override { DoStartFire(); }
};
