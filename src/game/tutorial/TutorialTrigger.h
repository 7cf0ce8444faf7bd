// Tutorial triggers of game moments: each unlocks its feature and asks for the feature's tutorial.
#pragma once

class TutorialTrigger {
public:
    // The first enemy killed: MainUpgrade is unlocked and "unlock_feature_MainUpgrade" is asked for.
    static void TriggerFirstEnemyDie();
    // The first defeat: Defeat is unlocked and "unlock_feature_Defeat" is asked for.
    static void TriggerTutDefeat();
};
