// Fixed gold-upgrade rules.
#include "game/hero/HeroMainStatUtils.h"

#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"

// Turns an upgrade level into a stat value with one linear formula per stat. CalcMainStatUpgrade
// takes the player's level from the game data and hands it to ValueAtLevel, and CalcMainStatFull
// passes that result on unchanged. A stat without a formula gives 0.
double HeroMainStatUtils::ValueAtLevel(HeroMainStat stat, int level) {
    const float L = static_cast<float>(level);
    switch (stat) {
        case HeroMainStat::ATK:
            return 10 * level;
        case HeroMainStat::HP:
            return 10 * level + 100;
        case HeroMainStat::HPRecovery:
            return 10 * level + 7;
        case HeroMainStat::ASPD:
            // The fraction formulas count steps above level 1, so level 1 yields the bare base:
            // level 11 gives about 1.1 here and about 0.011 for CritChance.
            return 1.0f + 0.01f * (L - 1.0f);
        case HeroMainStat::CritDmg:
            return 0.01f * (L - 1.0f) / 100.0f + 0.012f;
        case HeroMainStat::CritChance:
            return 0.1f * (L - 1.0f) / 100.0f + 0.001f;
        case HeroMainStat::DoubleShotChance:
        case HeroMainStat::TripleShotChance:
            return 0.1f * (L - 1.0f) / 100.0f;
        case HeroMainStat::ADVATK:
            return (5.0f * L - 5.0f) / 100.0f;
        case HeroMainStat::NormalEnemyDmg:
            return (2.0f * L - 2.0f) / 100.0f;
        default:
            return 0.0;
    }
}

double HeroMainStatUtils::CalcMainStatUpgrade(HeroMainStat stat) {
    const auto gameData = DBHelper::GetGameData();
    const int level = gameData && gameData->data ? gameData->data->GetMainUpgradeLevel(stat) : 1;
    return ValueAtLevel(stat, level);
}

double HeroMainStatUtils::CalcMainStatFull(HeroMainStat stat) {
    return CalcMainStatUpgrade(stat);
}
