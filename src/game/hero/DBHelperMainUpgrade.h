// DBHelper's gold stat upgrade settings per stat: the gold price of a level, the value a level gives and the
// maximum level, from the key/value configuration with built-in defaults. Main thread only.
#pragma once

#include <cstdint>

#include "game/database/records/HeroMainStat.h"

namespace DBHelper {

// ATK, HP, HPRecovery and CritDmg use fixed formulas (one below level 95, one from 95 on); ASPD, CritChance,
// DoubleShotChance, TripleShotChance, ADVATK and NormalEnemyDmg read "main_upgrade_price_<stat>"; every
// other stat costs `level`.
double GetMainUpgradePriceByLevel(HeroMainStat stat, int32_t level);
// "main_upgrade_value_<stat>" for the stats that have a default formula; 0 for the others.
double GetMainUpgradeValueByLevel(HeroMainStat stat, int32_t level);
// "main_upgrade_max_level_<stat>"; a value below 1 means no cap.
int32_t GetMainUpgradeMaxLevel(HeroMainStat stat);

}  // namespace DBHelper
