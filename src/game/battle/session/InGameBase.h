// The battle scene root, so far as the in-battle services use it: the scene side of pause and resume, the
// double-speed switch and the list of live decoys.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroForcedIllusionController.h"

class InGameBase : public engine::Component {
public:
    // The live scene root, set when a root is created.
    static engine::Handle<InGameBase> instance;

    // Live decoys that attract enemies, kept through InGameManager.
    std::vector<engine::Handle<HeroForcedIllusionController>> m_ListForcedIllusion;
    bool IS_X2_SPEED = false;
    // Whole seconds of the resume countdown still to run.
    float m_TimerResume = 0;

    // A pause begins: stops a running resume, pauses every character of the scene.
    virtual void PauseGame();
    // A pause ends: after `timeWait` seconds of real time (at once for 0) the battle runs again at
    // InGameManager::GetGameTimeScale() and every character resumes.
    virtual void ResumeGame(float timeWait);

protected:
    void awake() override;

private:
    engine::Task<void> IDoResumeGame(float timeWait);
    void stopResume();

    engine::RoutineId resumeRoutine_{};
};
