// The upgrade checks behind the skill and pet red dots of the loadout.
#pragma once

class LoadoutNotices {
public:
    // An owned skill with its record has its next level's shards (at level 99 or below); false without game
    // data.
    static bool CanUpgradeSkill();
    // An owned pet with its record has its next level's shards (at level 99 or below); false without game
    // data.
    static bool CanUpgradePet();
};
