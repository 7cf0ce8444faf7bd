// The table steps of the live-event, mini-event, castle, mail, gift and lookup tables.
#include "game/database/DBTables.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/LookupTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"

TABLE_OPS_DEFINE(DBErrorCode)
TABLE_OPS_DEFINE(DBGameLanguage)
TABLE_OPS_DEFINE(DBMail)
TABLE_OPS_DEFINE(DBBattlePassSeason)
TABLE_OPS_DEFINE(DBBattlePassTask)
TABLE_OPS_DEFINE(DBBattlePassReward)
TABLE_OPS_DEFINE(DBLeaderBoardUser)
TABLE_OPS_DEFINE(DBLeagueCycle)
TABLE_OPS_DEFINE(DBTreasure)
TABLE_OPS_DEFINE(DBDailyGift)
TABLE_OPS_DEFINE(DBSeasonEventConfig)
TABLE_OPS_DEFINE(DBSeasonEventQuest)
TABLE_OPS_DEFINE(DBSeasonEventItem)
TABLE_OPS_DEFINE(DBSeasonEventReward)
TABLE_OPS_DEFINE(DBSeasonSpinItem)
TABLE_OPS_DEFINE(DBSeasonSpinPrice)
TABLE_OPS_DEFINE(DBGrowthFund)
TABLE_OPS_DEFINE(DBPatrol)
TABLE_OPS_DEFINE(DBGraveyardReward)
TABLE_OPS_DEFINE(DBResearch)
TABLE_OPS_DEFINE(DBMiniEventReward)
TABLE_OPS_DEFINE(DBMiniEventMonopolySpin)
TABLE_OPS_DEFINE(DBMiniEventWhackAMoleHole)
