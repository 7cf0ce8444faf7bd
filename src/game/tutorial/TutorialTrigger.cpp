// Tutorial triggers.
#include "game/tutorial/TutorialTrigger.h"

#include "game/core/GameFeaturesUtils.h"
#include "game/core/SimpleLog.h"

void TutorialTrigger::TriggerFirstEnemyDie() {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::MainUpgrade);
    // No tutorial sequence runs in this build; the request is only logged.
    SimpleLog::Log("Tutorial unlock_feature_MainUpgrade requested; no tutorial runs yet");
}

void TutorialTrigger::TriggerTutDefeat() {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Defeat);
    SimpleLog::Log("Tutorial unlock_feature_Defeat requested; no tutorial runs yet");
}
