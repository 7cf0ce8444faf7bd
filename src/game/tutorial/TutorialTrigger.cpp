// Tutorial triggers.
#include "game/tutorial/TutorialTrigger.h"

#include <string>

#include "game/battle/session/FightCalls.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/core/SimpleLog.h"
#include "game/database/EnumNames.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

const UpCallInstall firstEnemyDied(FightCalls::FirstEnemyDied, &TutorialTrigger::TriggerFirstEnemyDie);
const UpCallInstall firstDefeat(FightCalls::FirstDefeat, &TutorialTrigger::TriggerTutDefeat);

}  // namespace

void TutorialTrigger::TriggerGameFeatureTut(GameFeature feature) {
    GameFeaturesUtils::SetUnlockFeature(feature);
    std::string line = "Tutorial unlock_feature_";
    line += EnumToString(feature);
    line += " requested; no tutorial runs yet";
    SimpleLog::Log(line);
}

void TutorialTrigger::TriggerFirstEnemyDie() {
    GameFeaturesUtils::SetUnlockFeature(GameFeature::MainUpgrade);
    // No tutorial sequence runs in this build; the request is only logged.
    SimpleLog::Log("Tutorial unlock_feature_MainUpgrade requested; no tutorial runs yet");
}

void TutorialTrigger::TriggerTutDefeat() {
    const bool seenBefore = GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Defeat);
    SimpleLog::Log("Tutorial unlock_feature_Defeat requested; no tutorial runs yet");
    // The defeat tutorial's one screen is the defeat popup; without the tutorial it opens here, once, so the
    // first defeat is seen and the next fight waits for it like every later one. The callers hold it back
    // while another popup, a tutorial or a screen other than the dungeon one is open; unlocking Defeat
    // without showing it would leave the first defeat unseen for good.
    if (seenBefore) return;
    if (PopupDefeated* popup = PopupDefeated::getInstance()) popup->Show();
}
