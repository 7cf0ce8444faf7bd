// Tutorial triggers of game moments: each unlocks its feature and asks for the feature's tutorial.
#pragma once

#include "game/core/GameFeature.h"

class TutorialTrigger {
public:
    // The feature is unlocked and "unlock_feature_" + its member name is asked for.
    static void TriggerGameFeatureTut(GameFeature feature);
    // The first enemy killed: MainUpgrade is unlocked and "unlock_feature_MainUpgrade" is asked for.
    static void TriggerFirstEnemyDie();
    // The first defeat: Defeat is unlocked, "unlock_feature_Defeat" is asked for and the defeat popup opens.
    static void TriggerTutDefeat();
};
