// The table steps of the shop and side-mode tables.
#include "game/database/DBTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"

// Expands TABLE_OPS_DEFINE once for each shop, summon, raid and challenge record, with no logic of
// its own. The argument must match the type's spelling exactly: DbPurchaseReward has a lower-case
// b, unlike its neighbours.
TABLE_OPS_DEFINE(DBChestConfig)
TABLE_OPS_DEFINE(DBSummon)
TABLE_OPS_DEFINE(DBHeroPromo)
TABLE_OPS_DEFINE(DBShopItem)
TABLE_OPS_DEFINE(DBShopCategory)
TABLE_OPS_DEFINE(DBMerchantShop)
TABLE_OPS_DEFINE(DBMerchantPrice)
TABLE_OPS_DEFINE(DbPurchaseReward)
TABLE_OPS_DEFINE(DBSeasonShopItem)
TABLE_OPS_DEFINE(DBAlchemyShop)
TABLE_OPS_DEFINE(DBGoldRush)
TABLE_OPS_DEFINE(DBBossRaid)
TABLE_OPS_DEFINE(DBFallenWarrior)
TABLE_OPS_DEFINE(DBFallenWarriorBoost)
TABLE_OPS_DEFINE(DBEvent)
TABLE_OPS_DEFINE(DBTyrantDragon)
TABLE_OPS_DEFINE(DBChallengeBalrog)
TABLE_OPS_DEFINE(DBChallengeBalrogBoost)
TABLE_OPS_DEFINE(DBChallengeBalrogBonus)
