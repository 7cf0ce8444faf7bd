// The table steps of the mail, ranking, gift, castle and mini-event tables.
#include "game/database/DBTables.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"

// Expands TABLE_OPS_DEFINE once for each mail, league, gift, castle and mini-event record; the
// macro takes the bare type name, so renaming a record in its header means renaming it here too.
TABLE_OPS_DEFINE(DBMail)
TABLE_OPS_DEFINE(DBLeaderBoardUser)
TABLE_OPS_DEFINE(DBLeagueCycle)
TABLE_OPS_DEFINE(DBTreasure)
TABLE_OPS_DEFINE(DBDailyGift)
TABLE_OPS_DEFINE(DBGrowthFund)
TABLE_OPS_DEFINE(DBPatrol)
TABLE_OPS_DEFINE(DBGraveyardReward)
TABLE_OPS_DEFINE(DBResearch)
TABLE_OPS_DEFINE(DBMiniEventReward)
TABLE_OPS_DEFINE(DBMiniEventMonopolySpin)
TABLE_OPS_DEFINE(DBMiniEventWhackAMoleHole)
