// The table steps of the bookkeeping, game-data, player and key/value configuration tables.
#include "game/database/DBTables.h"
#include "game/database/records/DBConfigVersion.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/PlayerTables.h"

// Expands TABLE_OPS_DEFINE once for each player-owned record and for the version, update-task,
// game-data and configuration records beside them; several of these have a header of their own,
// while the shop, hero, equipment and similar player records come in through grouped ones.
TABLE_OPS_DEFINE(DBConfigVersion)
TABLE_OPS_DEFINE(DBGameData)
TABLE_OPS_DEFINE(DBPlayer)
TABLE_OPS_DEFINE(DBUpdateTask)
TABLE_OPS_DEFINE(DBPlayerShopItem)
TABLE_OPS_DEFINE(DBPlayerOffer)
TABLE_OPS_DEFINE(DBPlayerHero)
TABLE_OPS_DEFINE(DBPlayerStamina)
TABLE_OPS_DEFINE(DBPlayerGiftCode)
TABLE_OPS_DEFINE(DBPlayerEquipmentItem)
TABLE_OPS_DEFINE(DBPlayerEquipment)
TABLE_OPS_DEFINE(DBPlayerGloves)
TABLE_OPS_DEFINE(DBPlayerUpgrade)
TABLE_OPS_DEFINE(DBGameConfig)
