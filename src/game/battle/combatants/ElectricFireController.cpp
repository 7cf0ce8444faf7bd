// The electric attack visual.
#include "game/battle/combatants/ElectricFireController.h"

// Starts and stops the bolt, particles and sound of an electric attack together; each part is
// optional, and firing begins by itself in start.
void ElectricFireController::DoStartFire() {
    if (engine::LightningPath* path = m_LightingPath.get()) {
        // The anchors are set before the automatic mode, so the bolt redraws between the current
        // ends from the beginning.
        path->setAnchors(m_StartAnchor.get(), m_EndAnchor.get());
        path->setMode(engine::LightningPath::Mode::Automatic);
    }
    if (engine::ParticleSystem* particles = m_EmissionParticleSystem.get()) particles->play();
    if (SoundSource* sound = m_EmissionSound.get()) sound->source().play();
}

void ElectricFireController::DoEndFire() {
    if (engine::LightningPath* path = m_LightingPath.get())
        path->setMode(engine::LightningPath::Mode::Manual);
    if (engine::ParticleSystem* particles = m_EmissionParticleSystem.get()) particles->stop();
    if (SoundSource* sound = m_EmissionSound.get()) sound->source().stop();
}
