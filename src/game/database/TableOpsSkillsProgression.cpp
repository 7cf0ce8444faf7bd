// The table steps of the ad, progression, skill and favour tables.
#include "game/database/DBTables.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBFavour.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/SkillTables.h"

// Expands TABLE_OPS_DEFINE once for each ad, stamina, upgrade, perk, skill, relic and favour
// record; the macro alone decides what a line produces, and the includes supply the types it is
// given.
TABLE_OPS_DEFINE(DBWatchAdReward)
TABLE_OPS_DEFINE(DBAdBoost)
TABLE_OPS_DEFINE(DBMediation)
TABLE_OPS_DEFINE(DBAdRewards)
TABLE_OPS_DEFINE(DBStaminaConfig)
TABLE_OPS_DEFINE(DBUpgrade)
TABLE_OPS_DEFINE(DBUpgradePrice)
TABLE_OPS_DEFINE(DBPlayerLevel)
TABLE_OPS_DEFINE(DBTower)
TABLE_OPS_DEFINE(DBPerk)
TABLE_OPS_DEFINE(DBSkill)
TABLE_OPS_DEFINE(DBMastery)
TABLE_OPS_DEFINE(DBPerkChance)
TABLE_OPS_DEFINE(DBRelic)
TABLE_OPS_DEFINE(DBTrait)
TABLE_OPS_DEFINE(DBFavour)
