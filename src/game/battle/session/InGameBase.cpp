// The scene side of pause and resume.
#include "game/battle/session/InGameBase.h"

#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/session/InGameManager.h"

engine::Handle<InGameBase> InGameBase::instance;

namespace {

const engine::ResetEntry kReset("InGameBase instance", engine::ResetStage::Instances,
                                [] { InGameBase::instance.reset(); });

}  // namespace

void InGameBase::awake() {
    instance = this;
}

void InGameBase::stopResume() {
    if (resumeRoutine_ != engine::RoutineId{}) stopRoutine(resumeRoutine_);
    resumeRoutine_ = {};
}

void InGameBase::PauseGame() {
    stopResume();
    for (CharacterBase* character : engine::findAll<CharacterBase>())
        character->DoPause();
}

void InGameBase::ResumeGame(float timeWait) {
    stopResume();
    resumeRoutine_ = startRoutine(IDoResumeGame(timeWait));
}

engine::Task<void> InGameBase::IDoResumeGame(float timeWait) {
    m_TimerResume = timeWait;
    while (m_TimerResume > 0) {
        co_await engine::delay(1.0, engine::TimeKind::Real);
        m_TimerResume -= 1;
    }
    InGameManager::IS_PAUSE = false;
    engine::Time::setTimeScale(InGameManager::getInstance()->GetGameTimeScale());
    for (CharacterBase* character : engine::findAll<CharacterBase>())
        character->DoResume();
}
